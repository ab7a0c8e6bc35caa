#include "fmEmiNFeSaiRemessaPraConserto.h"

#include <dmRMA.h>

TfrmEmiNFeSaiRemessaPraConserto::TfrmEmiNFeSaiRemessaPraConserto(QWidget* Owner) : TfrmCustomEmiNFeSaiRMA(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiRemessaPraConserto"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de Saída - Remessa para Conserto via RMA"));
}

void TfrmEmiNFeSaiRemessaPraConserto::CarregarRMA(TField* Campo) {
    // The maker is the RMA's company's product's: the branch's product of the
    // same code may come from another maker.
    CarregarRMADe(Campo, QStringLiteral(
                             "select r.id, r.status, r.descricao, fc.acodcliente, r.acodproduto, ni.npreco, "
                             "ni.npercdesc, ni.npercipi from rma r inner join notas_items ni on (r.nota_venda_id = "
                             "ni.nota_id and ni.acodproduto = r.acodproduto) inner join produtos p on (ni.acodproduto "
                             "= p.acodproduto and p.acodempresa = r.acodempresa) left join fornecedor f on (p.fabricante_id = f.acodfornecedor) left "
                             "join cliente fc on (f.acgc = fc.acgc or f.acpf = fc.acpf) where r.id = :id"));
}

void TfrmEmiNFeSaiRemessaPraConserto::AvancarRMA(int RmaId, int NotaId) {
    TRMA::RegistrarNotaRemessa(true, RmaId, FSessao->Contexto(), -1, NotaId);
}
