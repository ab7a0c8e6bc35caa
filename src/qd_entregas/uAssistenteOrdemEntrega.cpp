#include "uAssistenteOrdemEntrega.h"

#include "dmOrdens_Entrega.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>

IConsultaPtr AbrirCandidatosEntrega(const TCriteriosAssistente& C, TDBContext Ctx) {
    QString sql;
    if (C.ModoNotas) {
        sql = QStringLiteral(
            "select n.id, cast(n.documento as varchar(10)) doc, n.dvenda dataemissao, n.dentsaid dataconclusao, "
            "cast(n.ntotal as numeric(15,4)) valorpedido, n.npeso_liq peso_liq, n.anomecliente anome, n.abairro, "
            "n.acidade, n.auf, c.rota_id from notas n inner join cliente c on (n.acodcliente = c.acodcliente) "
            "where (n.astatus = 'E') and (n.tipo = 'S') and n.acodempresa = :acodempresa and "
            "(n.dvenda between :dt_ini and :dt_fin) and not exists (select 1 from ordens_entrega_items i where "
            "i.nota_id = n.id and i.tipo_item = 'N') ");
    } else {
        sql = QStringLiteral(
            "select p.id, cast(p.numero as varchar(10)) doc, p.dataemissao, p.dataconclusao, "
            "cast(p.valorpedido as numeric(15,4)) valorpedido, p.peso_liq, c.anome, c.abairro, c.acidade, c.auf, "
            "c.rota_id from pedidos p inner join cliente c on (p.cliente_id = c.acodcliente) where ((p.status = 'P') "
            "or (p.status = 'B')) and p.tipo = 'V' and p.acodempresa = :acodempresa and "
            "(p.dataemissao between :dt_ini and :dt_fin) and not exists (select 1 from ordens_entrega_items i where "
            "i.nota_id = p.id and i.tipo_item = 'P') ");
    }
    sql += C.IncluirSemRota ? QStringLiteral("and ((c.rota_id = :rota_id) or (c.rota_id is null)) ")
                            : QStringLiteral("and (c.rota_id = :rota_id) ");
    static const char* const ordens[] = {"order by 1 ", "order by 4 ", "order by 9 ", "order by 8 ", "order by 5 "};
    sql += QString::fromLatin1(ordens[C.Ordenacao >= 0 && C.Ordenacao <= 4 ? C.Ordenacao : 0]);
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(sql);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(FromQDate(C.Inicio));
    q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(FromQDate(C.Fim) + (86399999.0 / 86400000.0));
    q->ParamByName(QStringLiteral("rota_id")).SetAsInteger(C.Rota);
    q->Open();
    return q;
}

void AdicionarSelecionados(TOrdens_Entrega& Ordem, const QList<TCandidatoEntrega>& Selecionados, bool ModoNotas,
                           bool Adicionar) {
    TClientDataSet& itens = Ordem.GetItens();
    if (!Adicionar) {
        itens.First();
        while (!itens.IsEmpty()) itens.Delete();
    }
    const QString campo = ModoNotas ? QStringLiteral("num_doc") : QStringLiteral("num_ped");
    for (const TCandidatoEntrega& s : Selecionados) {
        bool existe = false;
        for (itens.First(); !itens.Eof() && !existe; itens.Next())
            existe = VarToStr(itens.FieldByName(campo).Value()).trimmed().toInt() == s.Doc.trimmed().toInt();
        if (existe) continue;
        itens.Append();
        try {
            if (ModoNotas) {
                itens.FieldByName(QStringLiteral("nota_id")).SetAsInteger(s.Id);
                itens.FieldByName(QStringLiteral("num_doc")).SetAsString(s.Doc);
            } else {
                itens.FieldByName(QStringLiteral("num_ped")).SetAsInteger(s.Doc.trimmed().toInt());
            }
            itens.Post();
        } catch (...) {
            if (itens.State() == dsInsert) itens.Cancel();
            throw;
        }
    }
}
