#include "fmDlgEtiquetasCera.h"

#include <Cp1252.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fmDlgEtiquetasCera_impl {

const char* const ReferenciaInexistente = "* E R R O *";

// The left edges of the three labels: company line, then the product's lines.
constexpr int XEmpresa[3] = {60, 310, 570};
constexpr int XProduto[3] = {40, 293, 553};

QString Aspas(const QString& Texto) { return u'"' + Texto + u'"'; }

}  // namespace fmDlgEtiquetasCera_impl

using namespace fmDlgEtiquetasCera_impl;

std::function<void(const QStringList&)> TfrmDlgEtiquetasCera::EnviarPorta = [](const QStringList& Linhas) {
    QFile porta(QStringLiteral("LPT1"));
    if (!porta.open(QIODevice::WriteOnly))
        throw EInOutError(QStringLiteral("Não foi possível abrir a porta LPT1: %1").arg(porta.errorString()));
    for (const QString& l : Linhas) {
        if (porta.write(Cp1252::Encode(l) + "\r\n") < 0 || !porta.flush())
            throw EInOutError(QStringLiteral("Falha ao escrever na porta LPT1: %1").arg(porta.errorString()));
    }
};

TfrmDlgEtiquetasCera::TfrmDlgEtiquetasCera(QWidget* Owner)
    : TfrmDlgGeneric(Owner), FProdutos(std::make_unique<TProdutos>()) {
    setObjectName(QStringLiteral("frmDlgEtiquetasCera"));
    SetCaption(QStringLiteral("Imprime Etiquetas de Código de Barras (Cêra)"));
    SetClientSize(640, 600);
    auto* layout = new QVBoxLayout(this);
    auto* instrucao = new QLabel(
        QStringLiteral("Informe a referencia que deseja imprimir a etiqueta e a quantidade de linhas. Serão impressas "
                       "grupos de 3 (tres) etiquetas por linha. Se desejar eliminar uma linha informe \"0\" (zero) na "
                       "quantidade de linhas"),
        this);
    instrucao->setWordWrap(true);
    layout->addWidget(instrucao);
    StringGrid1 = new QTableWidget(Linhas, 5, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QString(), QStringLiteral("ETIQ 1:"), QStringLiteral("ETIQ 2:"),
                                            QStringLiteral("ETIQ 3:"), QStringLiteral("Qtde Linhas:")});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(21);
    StringGrid1->setColumnWidth(ColLinha, 24);
    for (int c = ColEtiq1; c <= ColEtiq3; ++c) StringGrid1->setColumnWidth(c, 150);
    StringGrid1->setColumnWidth(ColQtde, 90);
    for (int r = 0; r < Linhas; ++r) {
        auto* numero = new QTableWidgetItem(QString::number(r + 1));
        numero->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, ColLinha, numero);
        for (int c = ColEtiq1; c <= ColEtiq3; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem);
        StringGrid1->setItem(r, ColQtde, new QTableWidgetItem(QStringLiteral("1")));
    }
    // The ten rows in sight, with the titles.
    StringGrid1->setMinimumHeight(StringGrid1->horizontalHeader()->sizeHint().height() + Linhas * 21 + 4);
    layout->addWidget(StringGrid1);

    auto* opcoes = new QFormLayout;
    edtFantasia = new TztEdit(this, QStringLiteral("edtFantasia"));
    edtFantasia->SetMaxLength(15);
    if (EmpresaAtual) edtFantasia->SetText(EmpresaAtual->GetFantasia().left(9));
    opcoes->addRow(QStringLiteral("Fantasia: "), edtFantasia);
    cboTipoBarra = new QComboBox(this);
    cboTipoBarra->setObjectName(QStringLiteral("cboTipoBarra"));
    cboTipoBarra->addItems({QStringLiteral("2/5"), QStringLiteral("3/9"), QStringLiteral("2/5 Mod 10"),
                            QStringLiteral("Não Imprimir")});
    cboTipoBarra->setCurrentIndex(3);
    opcoes->addRow(QStringLiteral("Tipo de Barra:"), cboTipoBarra);
    cboTamDescricao = new QComboBox(this);
    cboTamDescricao->setObjectName(QStringLiteral("cboTamDescricao"));
    for (int i = 1; i <= 5; ++i) cboTamDescricao->addItem(QString::number(i));
    cboTamDescricao->setCurrentText(QStringLiteral("3"));
    opcoes->addRow(QStringLiteral("Tam. Descrição:"), cboTamDescricao);
    cboTamBarra = new QComboBox(this);
    cboTamBarra->setObjectName(QStringLiteral("cboTamBarra"));
    for (int i = 2; i <= 30; ++i) cboTamBarra->addItem(QString::number(i));
    cboTamBarra->setCurrentText(QStringLiteral("5"));
    opcoes->addRow(QStringLiteral("Tam. Barra:"), cboTamBarra);
    layout->addLayout(opcoes);

    Memo1 = new QPlainTextEdit(QStringLiteral("Impressão..."), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    layout->addWidget(Memo1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    const struct {
        const char* Nome;
        const char* Texto;
        TztButton** Botao;
    } bs[] = {{"btnImprimir", "Imprimir", &btnImprimir}, {"btnLimpar", "Limpar", &btnLimpar}, {"btnFechar", "Fechar", &btnFechar}};
    for (const auto& b : bs) {
        *b.Botao = new TztButton(this, QLatin1String(b.Nome));
        (*b.Botao)->SetCaption(QLatin1String(b.Texto));
        botoes->addWidget(*b.Botao);
    }
    layout->addLayout(botoes);
    Ligar(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    Ligar(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { close(); });
}

TfrmDlgEtiquetasCera::~TfrmDlgEtiquetasCera() = default;

TfrmDlgEtiquetasCera* TfrmDlgEtiquetasCera::Abrir() {
    auto* f = TForm::Create<TfrmDlgEtiquetasCera>();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Show();
    return f;
}

void TfrmDlgEtiquetasCera::btnLimparClick() {
    for (int r = 0; r < Linhas; ++r)
        for (int c = ColEtiq1; c <= ColQtde; ++c) StringGrid1->item(r, c)->setText(QString());
}

void TfrmDlgEtiquetasCera::btnImprimirClick() {
    TProdutos& p = *FProdutos;
    const auto celula = [this](int R, int C) { return StringGrid1->item(R, C)->text(); };
    bool falhou = false;
    for (int r = 0; r < Linhas; ++r)
        for (int c = ColEtiq1; c <= ColEtiq3; ++c)
            if (!celula(r, c).isEmpty() && !p.LocalizarPorReferencia(celula(r, c))) {
                StringGrid1->item(r, c)->setText(QLatin1String(ReferenciaInexistente));
                falhou = true;
            }
    if (falhou) {
        MostrarAviso(QStringLiteral("Existem referencias inexistentes, confira!"));
        return;
    }
    QStringList linhas{QStringLiteral("N"), QStringLiteral("Q200,16")};
    const QString fantasia = edtFantasia->Text();
    const QString fonte = cboTamDescricao->currentText(), larga = cboTamBarra->currentText();
    static const char* const tipos[] = {"2", "3", "2C"};
    const int tipoBarra = cboTipoBarra->currentIndex();
    for (int r = 0; r < Linhas; ++r) {
        const QString qtde = celula(r, ColQtde);
        bool alguma = false;
        for (int c = ColEtiq1; c <= ColEtiq3; ++c) alguma = alguma || !celula(r, c).isEmpty();
        if (!alguma || qtde == u"0") continue;
        for (int c = ColEtiq1; c <= ColEtiq3; ++c)
            if (!celula(r, c).isEmpty())
                linhas << QStringLiteral("A%1,0,0,3,1,1,N,").arg(XEmpresa[c - 1]) + Aspas(fantasia);
        // Each kind of line for the three labels before the next kind.
        const bool barras = tipoBarra >= 0 && tipoBarra <= 2;
        QStringList descricoes;
        for (int c = ColEtiq1; c <= ColEtiq3; ++c) {
            const QString referencia = celula(r, c);
            if (referencia.isEmpty()) continue;
            const int x = XProduto[c - 1];
            const bool achou = p.LocalizarPorReferencia(referencia);
            const QString inexistente = QStringLiteral("*REF. INEXISTENTE*");
            if (barras)
                linhas << QStringLiteral("B%1,30,0,%2,2,%3,50,B,").arg(x).arg(QLatin1String(tipos[tipoBarra]), larga) +
                              Aspas(achou ? referencia : inexistente);
            else
                linhas << QStringLiteral("A%1,30,0,3,1,1,N,").arg(x) + Aspas(achou ? p.GetReferencia().left(18) : inexistente);
            descricoes << QStringLiteral("A%1,%2,0,%3,1,1,N,").arg(x).arg(barras ? 110 : 80).arg(fonte) +
                              Aspas(achou ? p.GetDescricao().left(18) : inexistente);
        }
        linhas << descricoes;
        linhas << QStringLiteral("q1000") << QStringLiteral("P") + qtde << QStringLiteral("N");
    }
    Memo1->setPlainText(linhas.join(u'\n'));
    EnviarPorta(linhas);
}
