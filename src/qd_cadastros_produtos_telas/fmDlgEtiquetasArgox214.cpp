/*
 * Shows a modal dialog with a fixed grid of product codes and line quantities, and sends the
 * filled rows to a label printer. Printing takes two passes over the grid: the first looks up the
 * filled codes and marks the unknown ones, and only if none failed does the second open the device
 * and print row by row. One label object, built from the station's settings, serves the whole run,
 * its data refilled before each print. The button helper knows nothing of the grid and gets its
 * actions as callbacks.
 */
#include "fmDlgEtiquetasArgox214.h"

#include "uEmissorEtiqueta.h"

#include <Guard.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <fmDlgPesquisaProduto.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fmDlgEtiquetasArgox214_impl {

// Overwrites the typed code in the cell, so the next print looks it up like any other code: the
// row must be retyped or cleared first.
const char* const CodigoInexistente = "* E R R O *";

// The quantity cell takes one digit.
class TDelegadoQtde : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Limits typing only; text set by code doesn't pass through it. The pattern also accepts an
    // empty cell, so printing still has to deal with a blank quantity.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(Parent);
        e->setMaxLength(1);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), e));
        return e;
    }
};

}  // namespace fmDlgEtiquetasArgox214_impl

using namespace fmDlgEtiquetasArgox214_impl;

std::function<IPrintingDevicePtr(const QString&)> TfrmDlgEtiquetasArgox214::CriarDispositivo =
    [](const QString& Impressora) -> IPrintingDevicePtr { return std::make_shared<TSpoolerPrintingDevice>(Impressora); };

TfrmDlgEtiquetasArgox214::TfrmDlgEtiquetasArgox214(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgEtiquetasArgox214"));
    SetCaption(QStringLiteral("Imprime Etiquetas de Código de Barras (Argox OS 214 Plus)"));
    SetClientSize(470, 400);
    auto* layout = new QVBoxLayout(Corpo());
    auto* instrucao = new QLabel(
        QStringLiteral("Informe o código que deseja imprimir a etiqueta. Informe a quantidade de linhas (serão "
                       "impressas grupos de 3 (três) etiquetas por linha). Se desejar eliminar uma linha informe "
                       "\"0\" (zero) na quantidade de linhas."),
        Corpo());
    instrucao->setWordWrap(true);
    layout->addWidget(instrucao);
    layout->addWidget(new QLabel(QStringLiteral("Etiquetas a imprimir:"), Corpo()));
    sgdEtiquetas = new QTableWidget(Linhas, 3, Corpo());
    sgdEtiquetas->setObjectName(QStringLiteral("sgdEtiquetas"));
    sgdEtiquetas->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Código"), QStringLiteral("Qtde. Linha")});
    sgdEtiquetas->verticalHeader()->hide();
    sgdEtiquetas->verticalHeader()->setDefaultSectionSize(21);  // the ten rows in sight
    sgdEtiquetas->setColumnWidth(ColItem, 40);
    sgdEtiquetas->setColumnWidth(ColCodigo, 220);
    sgdEtiquetas->setColumnWidth(ColQtde, 90);
    // A view doesn't take ownership of its delegate, hence the grid as parent.
    sgdEtiquetas->setItemDelegateForColumn(ColQtde, new TDelegadoQtde(sgdEtiquetas));
    for (int r = 0; r < Linhas; ++r) {
        auto* item = new QTableWidgetItem(QString::number(r + 1));
        item->setFlags(Qt::ItemIsEnabled);
        sgdEtiquetas->setItem(r, ColItem, item);
        // Every cell gets an item here because item() returns null for a cell without one, and the
        // other methods use the result directly.
        sgdEtiquetas->setItem(r, ColCodigo, new QTableWidgetItem);
        sgdEtiquetas->setItem(r, ColQtde, new QTableWidgetItem(QStringLiteral("1")));
    }
    layout->addWidget(sgdEtiquetas, 1);
    btnLimpar = BotoesImprimirLimparFechar(*this, *btnOk, *btnCancela, [this] { btnImprimirClick(); },
                                           [this] { btnLimparClick(); });
}

TztButton* BotoesImprimirLimparFechar(QWidget& Dialogo, TztButton& Ok, TztButton& Cancela,
                                      std::function<void()> Imprimir, std::function<void()> Limpar) {
    Ok.SetCaption(QStringLiteral("Imprimir"));
    // Without a modal result the click leaves the dialog open, so the list can be printed again.
    Ok.SetModalResult(mrNone);
    Ligar(&Ok, &QPushButton::clicked, &Dialogo, [Imprimir] { Guard(Imprimir); });
    Cancela.SetCaption(QStringLiteral("Fechar"));
    auto* limpar = new TztButton(&Dialogo, QStringLiteral("btnLimpar"));
    limpar->SetCaption(QStringLiteral("Limpar"));
    limpar->setFixedSize(Ok.size());
    // indexOf gives -1 for a layout that doesn't hold Ok directly. With Ok at index 0, the new
    // button goes in at 1 and pushes the rest along.
    for (auto* botoes : Dialogo.findChildren<QBoxLayout*>())
        if (const int i = botoes->indexOf(&Ok); i >= 0) {
            botoes->insertWidget(i + 1, limpar);
            break;
        }
    Ligar(limpar, &QPushButton::clicked, &Dialogo, [Limpar] { Limpar(); });
    return limpar;
}

void TfrmDlgEtiquetasArgox214::Exibir() {
    TFormPtr<TfrmDlgEtiquetasArgox214> f(TForm::Create<TfrmDlgEtiquetasArgox214>());
    f->ShowModal();
}

// F3 searches only from the code column and without Shift. Key is zeroed to mark it as handled;
// other keys go to the base class.
void TfrmDlgEtiquetasArgox214::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && !(Shift & ssShift) && sgdEtiquetas->currentColumn() == ColCodigo) {
        Key = 0;
        Guard([this] { PesquisarProduto(); });
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgEtiquetasArgox214::PesquisarProduto() {
    const int linha = sgdEtiquetas->currentRow();
    // currentRow is -1 while no cell is current.
    if (linha < 0) return;
    IBundlePtr dados;
    // A search that returns false or brings no data leaves the cell as it was.
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 0) || !dados) return;
    sgdEtiquetas->item(linha, ColCodigo)->setText(dados->GetString(QStringLiteral("codigo")));
}

void TfrmDlgEtiquetasArgox214::btnLimparClick() {
    for (int r = 0; r < Linhas; ++r) {
        sgdEtiquetas->item(r, ColCodigo)->setText(QString());
        // Back to 1, as when the dialog opens, because a blank quantity would stop the printing of
        // a filled row.
        sgdEtiquetas->item(r, ColQtde)->setText(QStringLiteral("1"));
    }
}

void TfrmDlgEtiquetasArgox214::btnImprimirClick() {
    TProdutos produtos;
    // Reads the cell anew at each call; a code of spaces alone counts as a blank row.
    const auto codigo = [this](int R) { return sgdEtiquetas->item(R, ColCodigo)->text().trimmed(); };
    bool falhou = false;
    // Goes through all rows before stopping, so one attempt marks every unknown code. The quantity
    // isn't considered: an unknown code with quantity 0 still blocks the print.
    for (int r = 0; r < Linhas; ++r)
        if (!codigo(r).isEmpty() && !produtos.LocalizarPorCodigo(codigo(r))) {
            sgdEtiquetas->item(r, ColCodigo)->setText(QLatin1String(CodigoInexistente));
            falhou = true;
        }
    if (falhou) {
        MostrarAviso(QStringLiteral("Existem códigos inexistentes. Confira"));
        return;
    }
    TLocalConfig& local = GetLocalConfig();
    // Only picks the default model, 1 or 0, for a station without that setting; with no Config it
    // is 0.
    const bool modelo1 = Config && Config->GetCodCliente() == 5;
    auto config = std::make_shared<TConfiguration>();
    config->SetInteger(QStringLiteral("etiqueta.modelo"), local.LerInteger(QStringLiteral("Etiquetas.Modelo"), modelo1 ? 1 : 0));
    config->SetString(QStringLiteral("etiqueta.codbarras.tipo"),
                      local.LerString(QStringLiteral("Etiquetas.CodBarras.Tipo"), QStringLiteral("1")));
    config->SetInteger(QStringLiteral("etiqueta.deltaX"), local.LerInteger(QStringLiteral("Etiquetas.DeltaX"), 0));
    config->SetInteger(QStringLiteral("etiqueta.deltaY"), local.LerInteger(QStringLiteral("Etiquetas.DeltaY"), 0));
    IPrintingDevicePtr dispositivo =
        CriarDispositivo(local.LerString(QStringLiteral("ImpressoraEtiquetaCodBarra.Nome_Imp_Padrao"), QString()));
    dispositivo->Open();
    // Set up after Open, so the device is closed on every later way out, including the exception
    // for a bad quantity.
    const auto fechar = qScopeGuard([&] { dispositivo->Close(); });
    IEtiquetaPtr etiqueta = TEtiquetasPrecoFactory::Criar(config);
    // A reference into the label itself: what is written here is what the next Imprimir uses.
    IBundle& dados = etiqueta->GetDados();
    for (int r = 0; r < Linhas; ++r) {
        const QString qtde = sgdEtiquetas->item(r, ColQtde)->text().trimmed();
        // The lookup is repeated to bring produtos back to this row's product, since the first
        // pass left it on a later one. With quantities 2, 0 and 3 on three valid codes, the first
        // prints with 2, the second is skipped and the third prints with 3.
        if (codigo(r).isEmpty() || qtde == u"0" || !produtos.LocalizarPorCodigo(codigo(r))) continue;
        // An empty quantity stops here, the rows before it already printed.
        bool numero = false;
        const int copias = qtde.toInt(&numero);
        if (!numero) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(qtde));
        // With no current company, empty texts are written instead.
        dados.SetString(QStringLiteral("NomeEmpresa"), EmpresaAtual ? EmpresaAtual->GetFantasia() : QString());
        dados.SetString(QStringLiteral("FoneEmpresa"), EmpresaAtual ? EmpresaAtual->GetFone() : QString());
        dados.SetString(QStringLiteral("DescProduto"), produtos.GetDescricao().trimmed());
        dados.SetString(QStringLiteral("CodBarras"), produtos.GetCodBarras());
        dados.SetFloat(QStringLiteral("PrecoVenda"), produtos.GetPrecoVenda().ToDouble());
        etiqueta->Imprimir(*dispositivo, copias);
    }
}
