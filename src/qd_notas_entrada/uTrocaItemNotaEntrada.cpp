#include "uTrocaItemNotaEntrada.h"

#include <DBClient.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <dmProdutosUnidades.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uEmissaoEntrada.h>
#include <uLoteEstoque.h>
#include <uQD_Proc.h>

namespace uTrocaItemNotaEntrada_impl {

bool EntradaComCusto(const QString& ATipo) { return ATipo == QStringLiteral("02") || ATipo == QStringLiteral("06"); }

void Depurar(const QString& Texto) {
    if (auto log = GetLogger()) log->Debug(QStringLiteral("TfrmVisNotasEnt: ") + Texto);
}

void LocalizarProduto(TProdutos& Produtos, const QString& Codigo) {
    if (!Produtos.FindByKey(Codigo)) throw uAppCore::ERecNotFoundError(QStringLiteral("Produto"), Codigo);
}

}  // namespace uTrocaItemNotaEntrada_impl

using namespace uTrocaItemNotaEntrada_impl;

namespace TrocaItemNotaEntrada {

IConsultaPtr Consulta(IConnectionSession& Sessao, const QString& Sql, const QVariantMap& Parametros,
                      bool Abrir) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(Sql);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q->Params().ParamByName(it.key()).SetValue(*it);
    Abrir ? q->Open() : q->Execute();
    return q;
}

}  // namespace TrocaItemNotaEntrada

using TrocaItemNotaEntrada::Consulta;

TTrocaItemNotaEntrada::TTrocaItemNotaEntrada(IConnectionSession& Sessao, int NotaId)
    : FSessao(Sessao), FNotaId(NotaId) {}

void TTrocaItemNotaEntrada::Gravar(TClientDataSet& Itens, const QSet<int>& Trocados) {
    // The stored note: its type, supplier, dates and totals as recorded.
    IConsultaPtr nota = Consulta(FSessao,
                                 QStringLiteral("select n.*, tn.atipo from notas n inner join tipos_nota tn on "
                                                "(n.tipo_nota_id = tn.id) where n.id = :id"),
                                 {{QStringLiteral("id"), FNotaId}});
    if (nota->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Nota"), QString::number(FNotaId));
    TProdutos produtos(nullptr, FSessao.Contexto(), false, 0);
    // Each exchanged row with its own stored values, whatever row the grid shows.
    TClientDataSet itens;
    itens.CloneCursor(Itens, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const int item = itens.FieldByName(QStringLiteral("item_id")).AsInteger();
        if (!Trocados.contains(item)) continue;
        IConsultaPtr gravado = Consulta(
            FSessao, QStringLiteral("select * from notas_items where nota_id = :nota_id and item_id = :item_id"),
            {{QStringLiteral("nota_id"), FNotaId}, {QStringLiteral("item_id"), item}});
        if (gravado->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Item"), QString::number(item));
        const QString novo = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const QString antigo = gravado->FieldByName(QStringLiteral("acodproduto")).AsString();
        if (nota->FieldByName(QStringLiteral("atipo")).AsString() != QStringLiteral("09"))
            AntesGravarTroca(*nota->GetDataSet(), *gravado->GetDataSet(), produtos, Opcoes, novo);
        Consulta(FSessao,
                 QStringLiteral("update notas_items set acodproduto = :acodproduto, descr_servico = "
                                ":descr_servico, acodproduto_anterior = :acodproduto_anterior where nota_id = "
                                ":nota_id and item_id = :item_id"),
                 {{QStringLiteral("acodproduto"), novo},
                  {QStringLiteral("descr_servico"), itens.FieldByName(QStringLiteral("descr_servico")).Value()},
                  {QStringLiteral("acodproduto_anterior"),
                   itens.FieldByName(QStringLiteral("acodproduto_anterior")).Value()},
                  {QStringLiteral("nota_id"), FNotaId},
                  {QStringLiteral("item_id"), item}},
                 false);
        if (nota->FieldByName(QStringLiteral("atipo")).AsString() != QStringLiteral("09"))
            DepoisGravarTroca(*nota->GetDataSet(), antigo, produtos, Opcoes);
    }
}

// Before the row is written: the new product takes the entry (its cost from
// this entry when the note is a purchase or an inbound transfer), the old one
// gives it back. The old product is the one the stored row names: stock went
// there when the note was recorded, even when the item was exchanged twice
// before this save.
void TTrocaItemNotaEntrada::AntesGravarTroca(TDataSet& Nota, TDataSet& ItemGravado, TProdutos& Produtos,
                                             TBundle& Opcoes, const QString& Novo) {
    const QString atipo = Nota.FieldByName(QStringLiteral("atipo")).AsString();
    const EmissaoEntrada::TEntradaItem entrada = EmissaoEntrada::DecidirEntrada(
        Config && Config->GetBloqEstoqMarcPrc() && Nota.FieldByName(QStringLiteral("ag_marc_preco")).AsString() == u"T",
        atipo, Nota.FieldByName(QStringLiteral("cfop")).AsString(),
        Nota.FieldByName(QStringLiteral("setor_id")).AsInteger());
    Produtos.SetSetor(entrada.Setor);
    LocalizarProduto(Produtos, Novo);
    const QString unidade = ItemGravado.FieldByName(QStringLiteral("aunidade")).AsString();
    TProdutosUnidades unidades(nullptr, FSessao.Contexto());
    if (!unidades.Localizar(Novo, unidade))
        throw uAppCore::EValidationError(Format(
            QString::fromUtf8("A unidade de medida informada não foi localizada no cadastro do produto '%s'"), {Novo}));
    const double qtde = ItemGravado.FieldByName(QStringLiteral("nqtde")).AsFloat();
    const double quantNova = qtde * unidades.GetFatorConv();
    const QString documento = Nota.FieldByName(QStringLiteral("documento")).AsString();
    const int fornecedor = Nota.FieldByName(QStringLiteral("acodfornecedor")).AsInteger();
    const QString antigo = ItemGravado.FieldByName(QStringLiteral("acodproduto")).AsString();
    const TDateTime data = Nota.FieldByName(QStringLiteral("dentsaid")).AsDateTime();
    const double fator = ItemGravado.FieldByName(QStringLiteral("nunid_trans")).AsFloat();
    // The two products' rows in the order every save takes them.
    TLoteEstoque lote;
    lote.Adicionar(Novo, entrada.Setor, [&] {
        LocalizarProduto(Produtos, Novo);
        if (EntradaComCusto(atipo) && !Produtos.EhServico())
            Produtos.AtualizarCustoPelaNota(Nota, ItemGravado, &Opcoes, FSessao.GetTransaction());
        const QString descricaoA =
            Format(QString::fromUtf8("Troca NF Ent Nº: %s Forn: %d, PRD: %s"), {documento, fornecedor, antigo});
        if (entrada.Bloqueada) {
            Produtos.EntrarEstoqueBloqueado(FNotaId, fornecedor, data, quantNova, descricaoA);
            Depurar(
                Format(QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque bloqueado p/ marcação de preços"),
                       {Novo, quantNova, fator}));
        } else {
            Produtos.MovimentarComFornecedor(FNotaId, fornecedor, data, quantNova, QVariant(), descricaoA);
            Depurar(Format(QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque disponível"),
                           {Novo, quantNova, fator}));
        }
    });
    lote.Adicionar(antigo, entrada.Setor, [&] {
        LocalizarProduto(Produtos, antigo);
        const double quantAntiga = qtde * fator;
        const QString descricaoB =
            Format(QString::fromUtf8("TROCA NF ENT Nº: %s FORN: %d, PRD: %s"), {documento, fornecedor, Novo});
        if (entrada.Bloqueada)
            Produtos.SairEstoqueBloqueado(FNotaId, fornecedor, data, quantAntiga, descricaoB);
        else
            Produtos.MovimentarComFornecedor(FNotaId, fornecedor, data, -quantAntiga, QVariant(), descricaoB);
    });
    lote.Aplicar();
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Item substituído NF de entrada: Fornecedor: %s-%s  Nota No.: %s  Valor: %s  "
                                 "Produto Ant: %s Novo: %s"),
               {Nota.FieldByName(QStringLiteral("acodfornecedor")).AsString(),
                Nota.FieldByName(QStringLiteral("anomecliente")).AsString(), documento,
                Nota.FieldByName(QStringLiteral("valor_contabil")).AsString(), antigo, Novo}),
        3, FSessao.GetTransaction());
}

// After the row is written: the old product's cost from its latest remaining
// purchase or inbound transfer, or its purchase data cleared when none is left.
void TTrocaItemNotaEntrada::DepoisGravarTroca(TDataSet& Nota, const QString& Anterior, TProdutos& Produtos,
                                              TBundle& Opcoes) {
    LocalizarProduto(Produtos, Anterior);
    if (!EntradaComCusto(Nota.FieldByName(QStringLiteral("atipo")).AsString()) || Produtos.EhServico()) return;
    IConsultaPtr ultima = Consulta(
        FSessao,
        QStringLiteral("select first 1 \r\n"
                       "  ni.nunid_trans, ni.npreco, ni.nqtde, ni.npercdesc, ni.npercicms, ni.npercipi, ni.nvaloripi, "
                       "ni.vr_custo_adic, ni.nperccustoadic, ni.vr_custo_adic_frete, ni.nperccustoadicfrete, "
                       "ni.npercfrete, ni.vr_frete, ni.npercdespesas, ni.vr_despesas, ni.npercseguro, ni.vr_seguro, "
                       "ni.vr_icms_st, ni.cfop, ni.cst, ni.vr_icms, ni.tributacao, ni.mva, ni.vr_liq, \r\n"
                       "  n.ntotal, n.npercicmsfrete, n.frete, n.acodfornecedor, n.dentsaid, n.base_icms_normal, "
                       "n.base_reducao \r\n"
                       "from notas_items ni inner join notas n on (ni.nota_id = n.id) \r\n"
                       "  inner join tipos_nota tn on (n.tipo_nota_id = tn.id) \r\n"
                       "where ni.acodproduto = :acodproduto and n.tipo = 'E' and tn.atipo in ('02', '06') and "
                       "n.astatus <> 'C' and ni.astatus <> 'C' \r\n"
                       "order by n.id desc"),
        {{QStringLiteral("acodproduto"), Anterior}});
    if (!ultima->IsEmpty()) {
        Produtos.AtualizarCustoPelaNota(*ultima->GetDataSet(), *ultima->GetDataSet(), &Opcoes,
                                        FSessao.GetTransaction());
        return;
    }
    TDataSet& p = Produtos.GetDataSet();
    p.Edit();
    for (const char* c :
         {"NPrecoCompra", "NPrecoCompra_NF", "nprecocompra_nf_ipi", "base_calculo_preco", "NSeguro",
          "NDespesasAcessorias", "NAgregado", "NPrecoCusto", "nprecosugerido", "nprecocontabil", "nperccustoadic",
          "NQtdeUltCompra", "nprecotransf", "NICMSCompra", "NFrete", "NIPI", "npercicmsfrete"})
        p.FieldByName(QLatin1String(c)).SetValue(0);
    p.FieldByName(QStringLiteral("DUltimaCompra")).Clear();
    p.Post();
    // Only this company's row: another company's last supplier is its own.
    Consulta(FSessao,
             QStringLiteral("update produtos set \r\n icodforn = null\r\nwhere acodproduto = :acodproduto and "
                            "acodempresa = :acodempresa"),
             {{QStringLiteral("acodproduto"), Anterior}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}}, false);
}
