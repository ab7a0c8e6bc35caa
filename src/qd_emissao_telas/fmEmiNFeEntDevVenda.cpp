#include "fmEmiNFeEntDevVenda.h"

#include "uEmissaoEntradaDevolucao.h"
#include "uEmissaoSaidaOutras.h"

#include <DBGrids.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QToolButton>

TfrmEmiNFeEntDevVenda::TfrmEmiNFeEntDevVenda(QWidget* Owner) : TfrmEmiNFeEntOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeEntDevVenda"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de devolução de Venda"));
    DireitoEntrada = QStringLiteral("EMI_NF_DEV_VEND");
}

void TfrmEmiNFeEntDevVenda::AfterConstruction() {
    TfrmEmiNFeEntOutras::AfterConstruction();
    auto anterior = cdsDados.OnNewRecord;
    cdsDados.OnNewRecord = [anterior](TDataSet& D) {
        if (anterior) anterior(D);
        D.FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("4"));
    };
    if (cdsDados.State() == dsInsert || cdsDados.State() == dsEdit)
        cdsDados.FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("4"));
    for (QWidget* w : {static_cast<QWidget*>(edtCodVendedor), static_cast<QWidget*>(edtNomeVendedor),
                       static_cast<QWidget*>(spdFindVendedor)})
        if (w) w->setVisible(true);
    if (cboTipoPedido) {
        cboTipoPedido->clear();
        cboTipoPedido->addItems({QStringLiteral("DAV"), QStringLiteral("PV"), QString::fromUtf8("Devolução")});
        cboTipoPedido->setCurrentIndex(2);
    }
    actCarregarDocumento->SetVisible(true);
    dbgItems->Columns().Add(QStringLiteral("vr_comis_vend_calc"), QStringLiteral("Vr. Comiss. Vendedor")).SetReadOnly(true);
    dbgItems->Columns().Add(QStringLiteral("vr_comis_corr_calc"), QStringLiteral("Vr. Comiss. Corretor")).SetReadOnly(true);
}

QString TfrmEmiNFeEntDevVenda::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("03")); }

QString TfrmEmiNFeEntDevVenda::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DEVOLUÇÃO DE VENDA");
}

void TfrmEmiNFeEntDevVenda::ValidarCFOPItemUF(const QString& CFOP) {
    TfrmEmiNFeEntOutras::ValidarCFOPItemUF(CFOP);
    DevolucaoVenda::ValidarCFOP(CFOP);
}

void TfrmEmiNFeEntDevVenda::AtualizarEstoque(int NotaId, int) {
    if (EstoqueDevolucaoBaixado) return;
    BaixarEstoque(NotaId, DevolucaoVenda::SomenteMovimentos());
}
