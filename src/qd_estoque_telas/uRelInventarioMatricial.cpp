#include "uRelInventarioMatricial.h"

#include <Cp1252.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <repGenHeader.h>
#include <uRelatorioMatricial.h>
#include <uSQLNegocio.h>
#include <ztFunc.h>

const char* const JuncaoQuantAFaturar = R"(left join (select ip.produto_id, sum(ip.qtde) as quant_a_fat
               from itemspedido ip
               join pedidos pd on pd.id = ip.pedido_id
               join formas_pgto f on f.codigo = pd.formapgto
              where f.tipo_doc = 'F' and pd.tipo = 'V' and coalesce(pd.status, '') <> 'C'
                and pd.acodempresa = :acodempresa
              group by ip.produto_id) pf on pf.produto_id = p.acodproduto)";

namespace uRelInventarioMatricial_impl {

IConsultaPtr Consulta(const TParamRelInventario& P) {
    const QString preco = P.PrecoVenda ? QStringLiteral("p.nprecovenda") : QStringLiteral("p.nprecocompra");
    QStringList sql;
    if (P.InventarioId != 0) {
        sql << QStringLiteral("select ii.acodproduto, p.adescricao, p.areferencia, %1 as preco, p.aunidade, ii.quant")
                   .arg(preco)
            << QStringLiteral("from inventarios_items ii")
            << QStringLiteral("join inventarios iv on iv.id = ii.inventario_id")
            << QStringLiteral("join produtos p on p.acodproduto = ii.acodproduto and p.acodempresa = ii.acodempresa")
            << QStringLiteral("where ii.inventario_id = :id and iv.acodempresa = :acodempresa");
    } else {
        QString quant = QStringLiteral("coalesce(p.nestoqatual, 0) + coalesce(p.nestoqreserv, 0)");
        if (P.IncluirAFaturar) quant += QStringLiteral(" + coalesce(pf.quant_a_fat, 0)");
        sql << QStringLiteral("select p.acodproduto, p.adescricao, p.areferencia, %1 as preco, p.aunidade, %2 as quant")
                   .arg(preco, quant)
            << QStringLiteral("from produtos p");
        if (P.IncluirAFaturar) sql << QString::fromLatin1(JuncaoQuantAFaturar);
        sql << QStringLiteral("where p.acodempresa = :acodempresa and %1 <> 0").arg(quant);
        if (!P.IncluirInativos) sql << QStringLiteral("and coalesce(p.linativo, 'F') = 'F'");
    }
    QStringList tipos;
    for (int i = 0; i < P.Tipos.size(); ++i) tipos << QStringLiteral(":tipo%1").arg(i);
    if (!tipos.isEmpty()) sql << QStringLiteral("and p.tipoproduto in (") + tipos.join(u',') + u')';
    sql << (P.OrdemDescricao ? QStringLiteral("order by p.adescricao") : QStringLiteral("order by p.acodproduto"));

    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(sql.join(u'\n'));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (P.InventarioId != 0) q->ParamByName(QStringLiteral("id")).SetAsInteger(P.InventarioId);
    for (int i = 0; i < P.Tipos.size(); ++i) q->ParamByName(QStringLiteral("tipo%1").arg(i)).SetAsString(P.Tipos[i]);
    return q;
}

// Lines 1 to 8 of a page: the company, the title, the page and the column heading.
QStringList Cabecalho(const QString& Titulo, int Pagina) {
    const auto hifens = [](int N) { return QString(N, u'-'); };
    return CabecalhoMatricialEmpresa(Titulo, Pagina)
           << QStringLiteral("CODIGO     DESCRICAO") + QString(64, u' ') + QStringLiteral("UN") + QString(9, u' ') +
                  QStringLiteral("QUANT") + QString(11, u' ') + QStringLiteral("PRECO") + QString(11, u' ') +
                  QStringLiteral("TOTAL")
           << QStringList{hifens(10), hifens(72), hifens(2), hifens(13), hifens(15), hifens(15)}.join(u' ');
}

}  // namespace uRelInventarioMatricial_impl

using namespace uRelInventarioMatricial_impl;

QByteArray TRelInventarioMatricial::Gerar(const TParamRelInventario& Parametros, int PagIni, int PagFin,
                                          bool Imprimir) {
    IConsultaPtr q = Consulta(Parametros);
    q->Open();
    if (q->IsEmpty()) return {};
    QString titulo = QStringLiteral("INVENTARIO DO ESTOQUE");
    if (Parametros.InventarioId != 0) DescricaoInventario(Parametros.InventarioId, titulo);

    TSaidaMatricial saida;
    if (Imprimir) saida.Controle({27, 64, 27, 120, 0, 27, 50, 27, 67, 66, 27, 79, 27, 80, 15});
    int linhas = 0, pagina = 0;
    Currency total;
    const auto naFaixa = [&] { return pagina >= PagIni && pagina <= PagFin; };
    TField& codigo = q->FieldByName(QStringLiteral("ACODPRODUTO"));
    TField& descricao = q->FieldByName(QStringLiteral("ADESCRICAO"));
    TField& unidade = q->FieldByName(QStringLiteral("AUNIDADE"));
    TField& quant = q->FieldByName(QStringLiteral("QUANT"));
    TField& preco = q->FieldByName(QStringLiteral("PRECO"));
    for (q->First(); !q->Eof(); q->Next()) {
        if (linhas == 0) {
            ++pagina;
            if (naFaixa())
                for (const QString& l : Cabecalho(titulo, pagina)) saida.Linha(l);
            linhas = 8;
        }
        const Currency subtotal = AplicarTaxa(preco.AsCurrency(), quant.AsFloat(), TRegraDinheiro::ABNT, 4);
        if (naFaixa())
            saida.Linha(Format(QStringLiteral("%-10.10s %-72.72s %2.2s %13.3n %15.4n %15.4n"),
                               {codigo.AsString(), descricao.AsString(), unidade.AsString(), quant.AsFloat(),
                                preco.AsCurrency(), subtotal}));
        total += subtotal;
        if (++linhas == LinhasPorPagina) {
            linhas = 0;
            if (Imprimir && naFaixa()) saida.Controle({27, 12});
        }
    }
    if (naFaixa()) {
        saida.Linha(QString(117, u' ') + QString(15, u'-'));
        if (Imprimir) saida.Controle({27, 71});
        saida.Linha(QStringLiteral("TOTAL GERAL") + QString(103, u' ') + Format(QStringLiteral("%18.4n"), {total}));
        if (Imprimir) saida.Controle({27, 72});
    }
    return saida.Bytes();
}

bool TRelInventarioMatricial::DescricaoInventario(int Id, QString& Descricao) {
    return LerPrimeiroTexto(
        QStringLiteral("select descricao from inventarios where id = :id and acodempresa = :acodempresa"),
        {{QStringLiteral("id"), Id}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}}, Descricao);
}
