#include "fmDlgSelecionaCF.h"

#include <DBGrids.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <ztButton.h>

#include <QLabel>
#include <QVBoxLayout>

TfrmDlgSelecionaCF::TfrmDlgSelecionaCF(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgSelecionaCF"));
    SetCaption(QStringLiteral("Escolha um Cupom Fiscal"));
    SetClientSize(640, 320);
    btnAjuda->hide();
    btnOk->setDefault(true);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(new QLabel(
        QString::fromUtf8("Existe mais de um cupom com o mesmo número, por favor escolha um:"), Corpo()));
    dbgCupons = new TDBGrid(Corpo(), QStringLiteral("dbgCupons"));
    dbgCupons->SetDataSource(&DSCupons);
    dbgCupons->Columns().Add(QStringLiteral("documento"), QStringLiteral("COO")).SetWidth(80);
    dbgCupons->Columns().Add(QStringLiteral("num_ecf"), QStringLiteral("ECF")).SetWidth(50);
    dbgCupons->Columns().Add(QStringLiteral("dvenda"), QStringLiteral("Data Emi.")).SetWidth(130);
    dbgCupons->Columns().Add(QStringLiteral("valor_contabil"), QStringLiteral("Valor")).SetWidth(90);
    dbgCupons->Columns().Add(QStringLiteral("anomecliente"), QStringLiteral("Nome Cliente")).SetWidth(200);
    dbgCupons->Columns().Add(QStringLiteral("serie"), QString::fromUtf8("Série")).SetWidth(50);
    layout->addWidget(dbgCupons, 1);
}

TfrmDlgSelecionaCF::~TfrmDlgSelecionaCF() { dbgCupons->SetDataSource(nullptr); }

void TfrmDlgSelecionaCF::Abrir(int Documento, int NumCaixa, const QString& Modelo) {
    // A CF-e or NFC-e is numbered per cash station, a coupon per ECF.
    const bool porEstacao = Modelo == QLatin1String("59") || Modelo == QLatin1String("65");
    FCupons = Connection->GetSessao()->NovaConsulta();
    // Sorted ("+ 0") among the few notes of the number, not walked down the whole date index.
    FCupons->GetSQL().SetText(
        QStringLiteral("select n.id, n.documento, coalesce(n.num_ecf, n.sestacao) num_ecf, n.dvenda, n.valor_contabil, "
                       "n.serie, n.acodcliente, n.anomecliente from notas n  left join cliente c on (n.acodcliente = "
                       "c.acodcliente) where  n.documento = :documento and n.acodempresa = :acodempresa ") +
        (porEstacao ? QStringLiteral("and n.sestacao = :num_ecf order by n.dvenda + 0 desc")
                    : QStringLiteral("and n.num_ecf = :num_ecf order by n.dvenda + 0 desc")));
    FCupons->ParamByName(QStringLiteral("documento")).SetAsInteger(Documento);
    FCupons->ParamByName(QStringLiteral("num_ecf")).SetAsInteger(NumCaixa);
    FCupons->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    FCupons->Open();
    FCupons->FieldByName(QStringLiteral("valor_contabil")).SetDisplayFormat(QStringLiteral("###,##0.00"));
    DSCupons.SetDataSet(FCupons->GetDataSet());
}

int TfrmDlgSelecionaCF::IdSelecionado() {
    return FCupons && !FCupons->IsEmpty() ? FCupons->FieldByName(QStringLiteral("id")).AsInteger() : 0;
}

bool TfrmDlgSelecionaCF::Selecionar(int Documento, int NumCaixa, int& Id, const QString& Modelo) {
    TFormPtr<TfrmDlgSelecionaCF> dialogo(TForm::Create<TfrmDlgSelecionaCF>());
    dialogo->Abrir(Documento, NumCaixa, Modelo);
    if (dialogo->ShowModal() != mrOk) return false;
    Id = dialogo->IdSelecionado();
    return Id != 0;
}
