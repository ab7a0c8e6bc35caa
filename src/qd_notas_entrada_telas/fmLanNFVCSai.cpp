#include "fmLanNFVCSai.h"

#include "uItensNotaEntrada.h"

#include <dmConsulta.h>

#include <ztDBEdits.h>

#include <QLabel>
#include <QLineEdit>

TfrmLanNFVCSai::TfrmLanNFVCSai(QWidget* Owner) : TfrmCustomLanNotaFiscalSaiVenda(Owner) {
    DireitoSaida = QStringLiteral("LAN_NF_CONSUM");
    setObjectName(QStringLiteral("frmLanNFVCSai"));
    SetCaption(QString::fromUtf8("Lançamento de Nota Fiscal de Venda ao Consumidor"));
    edtNumNota->setMaxLength(6);
    edtSerie->setText(QStringLiteral("D"));
    edtSerie->setReadOnly(true);
    PintarSomenteLeitura(edtSerie, true);
    PintarSomenteLeitura(edtCodParticipante, false);
    edtChaveAcesso->setVisible(false);
    for (QLabel* r : findChildren<QLabel*>())
        if (r->buddy() == edtChaveAcesso) r->setVisible(false);
    // After a product is on the item: its legend's situation and its rate.
    ItensNota().OnProdutoCarregado = [this](IConsulta& Produto) {
        const QString cst = CSTDaLegenda(Produto.FieldByName(QStringLiteral("alegendaaliquota")).AsString());
        if (cst.isEmpty())
            cdsItens.FieldByName(QStringLiteral("CST")).Clear();
        else
            cdsItens.FieldByName(QStringLiteral("CST")).SetAsString(cst);
        cdsItens.FieldByName(QStringLiteral("NPERCICMS")).SetAsFloat(Produto.FieldByName(QStringLiteral("icms")).AsFloat());
    };
}

TfrmLanNFVCSai::~TfrmLanNFVCSai() = default;

QString TfrmLanNFVCSai::CSTDaLegenda(const QString& Legenda) {
    const QString l = Legenda.trimmed();
    if (l == QStringLiteral("T")) return QStringLiteral("000");
    if (l == QStringLiteral("F")) return QStringLiteral("060");
    if (l == QStringLiteral("I")) return QStringLiteral("040");
    if (l == QStringLiteral("N")) return QStringLiteral("041");
    return {};
}

QString TfrmLanNFVCSai::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE VENDA AO CONSUMIDOR");
}

void TfrmLanNFVCSai::NovaNotaSaida() {
    TfrmCustomLanNotaFiscalSaiVenda::NovaNotaSaida();
    cdsDados.FieldByName(QStringLiteral("auf")).SetAsString(UFDaEmpresa());
}
