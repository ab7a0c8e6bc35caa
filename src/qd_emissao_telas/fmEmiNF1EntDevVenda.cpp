#include "fmEmiNF1EntDevVenda.h"

#include "uEmissaoEntradaDevolucao.h"
#include "uEmissaoSaidaOutras.h"

#include <QToolButton>

#include <ztDBEdits.h>

TfrmEmiNF1EntDevVenda::TfrmEmiNF1EntDevVenda(QWidget* Owner) : TfrmEmiNF1EntOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1EntDevVenda"));
    SetCaption(QString::fromUtf8("Emissão de NF1 de devolução de Venda"));
}

void TfrmEmiNF1EntDevVenda::AfterConstruction() {
    TfrmEmiNF1EntOutras::AfterConstruction();
    if (spdFindPedido) spdFindPedido->setVisible(false);
    if (edtNumPed) edtNumPed->setVisible(false);
    actCarregarDocumento->SetVisible(true);
}

void TfrmEmiNF1EntDevVenda::cdsDadosNovaNota(TDataSet& Dados) {
    TfrmEmiNF1EntOutras::cdsDadosNovaNota(Dados);
    Dados.FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("4"));
}

QString TfrmEmiNF1EntDevVenda::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("03")); }

QString TfrmEmiNF1EntDevVenda::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF1 DE DEVOLUÇÃO DE VENDA");
}

void TfrmEmiNF1EntDevVenda::ValidarCFOPItemUF(const QString& CFOP) {
    TfrmEmiNF1EntOutras::ValidarCFOPItemUF(CFOP);
    DevolucaoVenda::ValidarCFOP(CFOP);
}

void TfrmEmiNF1EntDevVenda::AtualizarEstoque(int NotaId, int) {
    if (EstoqueDevolucaoBaixado) return;
    BaixarEstoque(NotaId, DevolucaoVenda::SomenteMovimentos());
}
