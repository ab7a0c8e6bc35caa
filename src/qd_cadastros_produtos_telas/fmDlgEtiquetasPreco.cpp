#include "fmDlgEtiquetasPreco.h"

#include "fmDlgEtiquetasArgox214.h"
#include "fmDlgEtiquetasCera.h"
#include "repEtiquetasDePreco.h"

#include <Guard.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QButtonGroup>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace fmDlgEtiquetasPreco_impl {

// The list of barcodes as a drop target; the dialog decides.
class TListaBarras : public QTableWidget {
public:
    TListaBarras(int Linhas, QWidget* Pai, TfrmDlgEtiquetasPreco* Tela) : QTableWidget(Linhas, 2, Pai), FTela(Tela) {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(DropOnly);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* Event) override {
        if (Event->mimeData()->hasFormat(TDBGrid::DragMimeType()))
            Event->acceptProposedAction();
        else
            Event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* Event) override {
        if (FTela->AceitaSoltar(Event->source(), Event->position().toPoint()))
            Event->acceptProposedAction();
        else
            Event->ignore();
    }
    void dropEvent(QDropEvent* Event) override {
        Event->acceptProposedAction();
        Guard([&] { FTela->Soltar(Event->source(), Event->position().toPoint()); });
    }

private:
    TfrmDlgEtiquetasPreco* FTela;
};

int LinhasDoModelo(int Modelo) { return Modelo == TfrmDlgEtiquetasPreco::Pequena ? 12 : 10; }

}  // namespace fmDlgEtiquetasPreco_impl

using namespace fmDlgEtiquetasPreco_impl;

std::function<void(TQuickRep&, bool)> TfrmDlgEtiquetasPreco::ExibirRelatorio = [](TQuickRep& Relatorio,
                                                                                  bool Visualizar) {
    if (Visualizar)
        Relatorio.PreviewModal();
    else
        Relatorio.Print();
};

TfrmDlgEtiquetasPreco::TfrmDlgEtiquetasPreco(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgEtiquetasPreco"));
    SetCaption(QStringLiteral("Etiquetas de Preço"));
    SetClientSize(820, 520);
    if (Connection) {
        Table1.SetDatabase(&Connection->Database1);
        Table1.SetTransaction(&Connection->IBTransaction1);
    }
    // The current company's own products: another company codes its own.
    Table1.SQL().SetText(QStringLiteral("select acodproduto, adescricao, acodbarras from produtos where linativo = 'F' "
                                        "and acodempresa = :acodempresa order by adescricao"));
    Table1.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSource1.SetDataSet(&Table1);

    auto* layout = new QVBoxLayout(Corpo());
    auto* banner = new QLabel(QStringLiteral("Utilize esta opção para impressoras jato de tinta ou laser. Para "
                                             "impressoras de etiquetas de código de barras escolha o modelo \"Cêra\" e "
                                             "clique em Imprimir."),
                              Corpo());
    banner->setWordWrap(true);
    banner->setObjectName(QStringLiteral("lblBanner"));
    layout->addWidget(banner);
    auto* listas = new QHBoxLayout;
    DBGrid1 = new TztDBGrid(Corpo(), QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    DBGrid1->SetDragMode(dmAutomatic);
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ACODPRODUTO"), QStringLiteral("Código")).SetWidth(80);
    colunas.Add(QStringLiteral("ADESCRICAO"), QStringLiteral("Descrição")).SetWidth(260);
    colunas.Add(QStringLiteral("ACODBARRAS"), QStringLiteral("Cód. Barras")).SetWidth(110);
    listas->addWidget(DBGrid1, 3);

    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel(QStringLiteral("Etiquetas a imprimir:"), Corpo()));
    StringGrid1 = new TListaBarras(10, Corpo(), this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(21);
    StringGrid1->setColumnWidth(ColLinha, 24);
    StringGrid1->setColumnWidth(ColBarras, 150);
    direita->addWidget(StringGrid1, 1);
    auto* ajuda = new QLabel(QStringLiteral("Arraste um produto para a lista ou digite o seu código de barras. "
                                            "Serão impressas três ou quatro etiquetas de cada."),
                             Corpo());
    ajuda->setWordWrap(true);
    direita->addWidget(ajuda);
    auto* caixa = new QGroupBox(QStringLiteral("Modelo"), Corpo());
    auto* grade = new QGridLayout(caixa);
    rgpModelo = new QButtonGroup(caixa);
    const char* const modelos[] = {"Normal", "Tag (Confecção)", "Simples", "Pequena", "Cêra"};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(modelos[i]), caixa);
        rgpModelo->addButton(r, i);
        grade->addWidget(r, i / 2, i % 2);
    }
    rgpModelo->button(Normal)->setChecked(true);
    Ligar(rgpModelo, &QButtonGroup::idClicked, this, [this] { rgpModeloClick(); });
    direita->addWidget(caixa);
    listas->addLayout(direita, 2);
    layout->addLayout(listas, 1);
    rgpModeloClick();

    btnLimpar = BotoesImprimirLimparFechar(*this, *btnOk, *btnCancela, [this] { btnImprimirClick(); },
                                           [this] { btnLimparClick(); });
    if (Connection) Table1.Open();
}

TfrmDlgEtiquetasPreco::~TfrmDlgEtiquetasPreco() {
    DataSource1.SetDataSet(nullptr);
    Table1.Close();
    Table1.SetTransaction(nullptr);
}

void TfrmDlgEtiquetasPreco::Exibir() {
    TFormPtr<TfrmDlgEtiquetasPreco> f(TForm::Create<TfrmDlgEtiquetasPreco>());
    f->ShowModal();
}

void TfrmDlgEtiquetasPreco::rgpModeloClick() {
    const int linhas = LinhasDoModelo(rgpModelo->checkedId());
    StringGrid1->setRowCount(linhas);
    for (int r = 0; r < linhas; ++r) {
        auto* numero = new QTableWidgetItem(QString::number(r + 1));
        numero->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, ColLinha, numero);
        if (!StringGrid1->item(r, ColBarras)) StringGrid1->setItem(r, ColBarras, new QTableWidgetItem);
    }
}

void TfrmDlgEtiquetasPreco::btnLimparClick() {
    for (int r = 0; r < StringGrid1->rowCount(); ++r) StringGrid1->item(r, ColBarras)->setText(QString());
}

bool TfrmDlgEtiquetasPreco::AceitaSoltar(QObject* Origem, const QPoint& Posicao) const {
    if (!qobject_cast<TDBGrid*>(Origem)) return false;
    const QModelIndex i = StringGrid1->indexAt(Posicao);
    return i.isValid() && i.column() == ColBarras;
}

void TfrmDlgEtiquetasPreco::Soltar(QObject* Origem, const QPoint& Posicao) {
    if (!AceitaSoltar(Origem, Posicao) || !Table1.Active() || Table1.IsEmpty()) return;
    const QModelIndex i = StringGrid1->indexAt(Posicao);
    StringGrid1->item(i.row(), ColBarras)->setText(Table1.FieldByName(QStringLiteral("ACODBARRAS")).AsString());
}

void TfrmDlgEtiquetasPreco::btnImprimirClick() {
    const int modelo = rgpModelo->checkedId();
    if (modelo == Cera) {
        TfrmDlgEtiquetasCera::Abrir();
        return;
    }
    std::unique_ptr<TqrEtiquetasDePrecoLinha> relatorio;
    int linhas = 4;
    switch (modelo) {
        case Tag: relatorio = std::make_unique<TqrEtiquetasDePreco2>(); linhas = 10; break;
        case Simples: relatorio = std::make_unique<TqrEtiquetasDePreco3>(); break;
        case Pequena: relatorio = std::make_unique<TqrEtiquetasDePrecoPeq>(); linhas = 12; break;
        default: relatorio = std::make_unique<TqrEtiquetasDePreco1>(); break;
    }
    QStringList entradas;
    for (int r = 0; r < linhas && r < StringGrid1->rowCount(); ++r) entradas << StringGrid1->item(r, ColBarras)->text();
    relatorio->QRStringsBand1->Items = entradas;
    TLocalConfig& local = GetLocalConfig();
    if (!local.GetImprimePrecoEtiqueta()) relatorio->OcultarPrecos();
    ConfigurarImpressoraRelatorio(*relatorio, local.ImpressoraEtiquetaCodBarra().GetNomeImpPadrao());
    const auto pendentes = qScopeGuard([] {
        if (Application) Application->ProcessMessages();
    });
    ExibirRelatorio(*relatorio, local.ImpressoraEtiquetaCodBarra().GetPreVisualizar());
}
