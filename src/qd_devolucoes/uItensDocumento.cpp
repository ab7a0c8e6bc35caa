#include "uItensDocumento.h"

#include "uDevolucoesSql.h"

#include <IBSQL.h>
#include <dmEmpresas.h>

namespace uItensDocumento {

int NotaPorChave(const QString& ChaveAcesso, TDBContext Ctx) {
    if (ChaveAcesso.trimmed().isEmpty()) return 0;
    auto q = uDevolucoesSql::Comando(
        Ctx, QStringLiteral("select id from notas where chave_acesso = :chave_acesso and acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(ChaveAcesso.trimmed());
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->ExecQuery();
    return q->Eof() ? 0 : q->Fields()[0].AsInteger();
}

TItensDocumento Listar(int NotaId, TDBContext Ctx) {
    auto q = uDevolucoesSql::Comando(
        Ctx, QStringLiteral("select n.chave_acesso, ni.acodproduto, ni.descr_servico, p.areferencia, p.acodbarras "
                            "from notas n inner join notas_items ni on (n.id = ni.nota_id) inner join produtos p on "
                            "(ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) where n.id = :id and "
                            "n.acodempresa = :empresa order by p.adescricao, ni.id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    TItensDocumento r;
    for (q->ExecQuery(); !q->Eof(); q->Next()) {
        r.ChaveAcesso = q->Fields()[0].AsString().trimmed();
        r.Itens << TItemDocumento{q->Fields()[1].AsString().trimmed(), q->Fields()[2].AsString().trimmed(),
                                  q->Fields()[3].AsString().trimmed(), q->Fields()[4].AsString().trimmed()};
    }
    return r;
}

}  // namespace uItensDocumento
