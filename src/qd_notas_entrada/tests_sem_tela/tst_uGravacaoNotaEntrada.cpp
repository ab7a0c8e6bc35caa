// The save of an inbound note with no screen at all, as an import or a batch
// runs it: the note in the datasets the entry screens keep, its items worked
// out by the entry computations, and TGravacaoNotaEntrada writing it in the
// caller's session.
#include "../../qd_compras/tests/BancoCompras.h"

#include <DBClient.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <MessageHook.h>
#include <uDadosLancamento.h>
#include <uGravacaoNotaEntrada.h>
#include <uGravacaoRetornoGarantiaRMA.h>
#include <uItensNotaEntrada.h>
#include <dmPedidosCompra.h>

#include <QJsonArray>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class GravacaoNotaEntradaTeste : public TBancoCompras {
protected:
    GravacaoNotaEntradaTeste() {
        // The save asks the purchase entry's option of whoever records the note.
        Conceder(1, QStringLiteral("NOTASCOMPRA"));
        Logar(1);
        NovaRegiao(QStringLiteral("SP"), 35);
        Executar(QStringLiteral("update fornecedor set aendereco = 'RUA DAS FLORES', nnumero = 100, abairro = 'CENTRO', "
                                "acidade = 'SAO PAULO', auf = 'SP', acep = '01310100', acgc = '11222333000181', "
                                "atipo = 'J' where acodfornecedor = 7"));
        Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('73181500', 'PARAFUSOS')"));
        Executar(QStringLiteral("update produtos set class_fiscal = '73181500', acodbarras = acodproduto"));
        int idUnidade = 0;
        for (const char* p : {"0010", "0020"})
            Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values "
                                    "(:i, :p, 'UN', 1)"),
                     {{QStringLiteral("i"), ++idUnidade}, {QStringLiteral("p"), QString::fromLatin1(p)}});
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')"));
        Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (2, '1102')"));
        Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1102', 'COMPRA')"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao) values (40, 'COMPRAS')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('341', 'ITAU')"));
        Parametro(QStringLiteral("perm_lan_nf_sem_ped_comp = 'T', bloq_estoq_marc_prc = 'F'"));

        CriarCamposLancamento(Dados, Itens, Pgtos, Titulos, NotasRef, GerarContas);
        Empresa(QStringLiteral("1"));
    }

    // The current company, and the computation and the save of its notes.
    void Empresa(const QString& Codigo) {
        DefinirEmpresa(Codigo.toLatin1().constData(), QStringLiteral("SP"));
        FEmpresa = Codigo;
        if (Calculo) {
            Calculo->Contexto().CodEmpresa = Codigo;  // the items stay hooked to this computation
        } else {
            TContextoNotaEntrada contexto;
            contexto.CodEmpresa = Codigo;
            contexto.UFEmpresa = QStringLiteral("SP");
            contexto.ICMSVendaUFEmpresa = 18;
            contexto.CRT = QStringLiteral("3");
            contexto.UFParticipante = QStringLiteral("SP");
            contexto.AliquotaInterestadual = 18;
            Calculo = std::make_unique<TItensNotaEntrada>(Dados, Itens, contexto);
            Calculo->Ligar();
        }
        Gravacao = std::make_unique<TGravacaoNotaEntrada>(*Sessao, Dados, Itens, Pgtos, Titulos, GerarContas,
                                                          NotasRef);
        Gravacao->Numero = QStringLiteral("000123");
        Gravacao->Serie = QStringLiteral("1");
        Gravacao->Modelo = QStringLiteral("55");
        Gravacao->Banco = QStringLiteral("341");
        Gravacao->Categoria = 40;
    }

    // Supplier 7's purchase 000123, two lines of 1102 (10 x 12,00 and 4 x
    // 25,00; Invertida: in the other order), its totals worked out, and one
    // instalment of the whole note.
    void Nota(bool Invertida = false) {
        Dados.Append();
        const TDateTime emissao(EncodeDate(2026, 12, 10));
        auto h = [this](const char* Campo, const QVariant& Valor) {
            Dados.FieldByName(QLatin1String(Campo)).SetValue(Valor);
        };
        for (const auto& [campo, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"acodempresa", FEmpresa},            {"sestacao", 1},
                 {"tipo", QStringLiteral("E")},        {"especie", QStringLiteral("N")},
                 {"astatus", QStringLiteral("E")},     {"ag_marc_preco", QStringLiteral("F")},
                 {"emitida", QStringLiteral("F")},     {"is_venda", QStringLiteral("F")},
                 {"can_cancel", QStringLiteral("T")},  {"fin_nfe", QStringLiteral("1")},
                 {"frete", QStringLiteral("9")},       {"tipofatura", QStringLiteral("1")},
                 {"setor_id", 1},                      {"tipo_nota_id", 2},
                 {"atipo", QStringLiteral("02")},      {"cfop", QStringLiteral("1102")},
                 {"acodfornecedor", 7},                {"anomecliente", QStringLiteral("DISTRIBUIDORA SETE")},
                 {"auf", QStringLiteral("SP")},        {"acodusuario", 1}})
            h(campo, valor);
        h("dvenda", QVariant::fromValue(emissao));
        h("dentsaid", QVariant::fromValue(emissao));
        QList<std::tuple<const char*, double, double>> linhas{{"0010", 10.0, 12.0}, {"0020", 4.0, 25.0}};
        if (Invertida) std::reverse(linhas.begin(), linhas.end());
        for (const auto& [produto, qtde, preco] : linhas) {
            Itens.Append();
            auto i = [this](const char* Campo, const QVariant& Valor) {
                Itens.FieldByName(QLatin1String(Campo)).SetValue(Valor);
            };
            i("acodproduto", QString::fromLatin1(produto));
            i("descr_servico", QStringLiteral("PRODUTO ") + QLatin1String(produto));
            i("aunidade", QStringLiteral("UN"));
            i("cfop", QStringLiteral("1102"));
            i("cst_a_nf", QStringLiteral("0"));
            i("cst_b_nf", QStringLiteral("00"));
            i("cst_pis", QStringLiteral("50"));
            i("cst_cofins", QStringLiteral("50"));
            i("cod_ncm", QStringLiteral("73181500"));
            i("nqtde", qtde);
            i("npreco", QVariant::fromValue(Currency(preco)));
            Itens.Post();
        }
        Calculo->CalcularTotais();
        Titulos.Append();
        Titulos.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("N000123"));
        Titulos.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(emissao);
        Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(TDateTime(EncodeDate(2027, 1, 10)));
        Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL"))
            .SetAsCurrency(Dados.FieldByName(QStringLiteral("valor_contabil")).AsCurrency());
        Titulos.Post();
    }

    QString FEmpresa;
    TClientDataSet Dados, Itens, Pgtos, Titulos, NotasRef, GerarContas;
    std::unique_ptr<TItensNotaEntrada> Calculo;
    std::unique_ptr<TGravacaoNotaEntrada> Gravacao;
};

// The purchase without an order, the question answered Yes by the import:
// the header, both lines, the payable of the instalment and the stock of
// both products, committed.
TEST_F(GravacaoNotaEntradaTeste, CompraGravadaSemTela) {
    ASSERT_FALSE(QCoreApplication::instance()->inherits("QGuiApplication"));
    Nota();
    QStringList perguntas;
    Gravacao->OnPergunta = [&perguntas](const QString& Texto, const QString&, int) {
        perguntas << Texto;
        return IDYES;
    };
    const int id = Gravacao->Gravar();
    EXPECT_EQ(perguntas, QStringList{QString::fromUtf8(
                             "Atenção! O pedido de compra não foi informado. Deseja continuar mesmo assim?")});
    EXPECT_EQ(Linhas(QStringLiteral("select id, tipo, modelo, serie, documento, acodfornecedor, astatus, "
                                    "cast(valor_contabil as integer), limpresso from notas")),
              QString::number(id) + QStringLiteral(":E:55:1:123:7:E:220:F"));
    EXPECT_EQ(Linhas(QStringLiteral("select item_id, acodproduto, cast(nqtde as integer), cast(npreco as "
                                    "integer), cast(vr_liq as integer), cfop, case when md5 <> '' then "
                                    "'md5' end from notas_items where nota_id = :n order by item_id"),
                     {{QStringLiteral("n"), id}}),
              QStringLiteral("1:0010:10:12:120:1102:md5;2:0020:4:25:100:1102:md5"));
    EXPECT_EQ(Linhas(QStringLiteral("select documento, extract(day from data_vencto), cast(valor_nominal as "
                                    "integer), fornecedor_id, categoria_id, banco, prioridade, status, "
                                    "case when nota_id = :n then 'nota' end from contaspagar"),
                     {{QStringLiteral("n"), id}}),
              QStringLiteral("N000123:10:220:7:40:341:1:A:nota"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, setor_id, cast(nestoqatual as integer) from "
                                    "produtos_estoque where nestoqatual <> 0 order by acodproduto")),
              QStringLiteral("0010:1:10;0020:1:4"));
    EXPECT_EQ(Linhas(QStringLiteral("select observacoes, status, usuario_id from notas_hist where nota_id = :n"),
                     {{QStringLiteral("n"), id}}),
              QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NOTAS FISCAIS DE ENTRADA:E:1"));
}

// The FCP-ST rate typed on an item (the ST state's, apart from the own FCP's)
// is saved with the item: the save wrote the own rate only, and the note read
// back computed its FCP-ST at the own FCP's rate.
TEST_F(GravacaoNotaEntradaTeste, OPercentualDoFCPSTDoItemEhGravado) {
    Nota();
    Itens.First();
    Itens.Edit();
    Itens.FieldByName(QStringLiteral("PERC_FCP")).SetAsFloat(1);
    Itens.FieldByName(QStringLiteral("PERC_FCP_ST")).SetAsFloat(2);
    Itens.Post();
    Gravacao->OnPergunta = [](const QString&, const QString&, int) { return IDYES; };
    const int id = Gravacao->Gravar();
    EXPECT_EQ(Linhas(QStringLiteral("select item_id, cast(perc_fcp as integer), cast(perc_fcp_st as integer) from "
                                    "notas_items where nota_id = :n order by item_id"),
                     {{QStringLiteral("n"), id}}),
              QStringLiteral("1:1:2;2:0:0"));
}

// Lines typed in any order: the note keeps them so, its stock rows are
// written product by product, as every save writes them.
TEST_F(GravacaoNotaEntradaTeste, EstoqueGravadoNaOrdemDosProdutos) {
    RastrearEstoque();
    Nota(true);
    Gravacao->OnPergunta = [](const QString&, const QString&, int) { return IDYES; };
    const int id = Gravacao->Gravar();
    // Each product's row is started (its first stock) and then posted.
    EXPECT_EQ(EscritasDeEstoque().join(u' '), QStringLiteral("0010 0010 0020 0020"));
    EXPECT_EQ(Linhas(QStringLiteral("select item_id, acodproduto from notas_items where nota_id = :n order by item_id"),
                     {{QStringLiteral("n"), id}}),
              QStringLiteral("1:0020;2:0010"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, setor_id, cast(nestoqatual as integer) from "
                                    "produtos_estoque where nestoqatual <> 0 order by acodproduto")),
              QStringLiteral("0010:1:10;0020:1:4"));
}

// A batch nobody answers takes the question's default, No: nothing of the
// note stays, and the refusal reaches the caller.
TEST_F(GravacaoNotaEntradaTeste, SemRespostaNadaFicaGravado) {
    Nota();
    QString erro;
    try {
        Gravacao->Gravar();
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_EQ(erro, QString::fromUtf8("Operação cancelada pelo usuário"));
    EXPECT_FALSE(Sessao->GetTransaction().InTransaction());
    for (const char* tabela : {"notas", "notas_items", "contaspagar"})
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from ") + QLatin1String(tabela)), QStringLiteral("0"))
            << tabela;
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_estoque where nestoqatual <> 0")),
              QStringLiteral("0"));
}

// Both companies hold products 0010 and 0020, each with its own description,
// and purchase order 50 of ten 0010 at 11,00; the other company holds a note
// 000123 of supplier 7 too. A note of either company against order 50 finds
// its own order, serves its own line, asks about 0020 by its own product,
// shows the price difference once with its own product, and writes its
// history on the note it has just saved.
TEST_F(GravacaoNotaEntradaTeste, CadaEmpresaServeSeuPedido) {
    Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia) values ('2', 'LOJA DOIS LTDA', "
                            "'LOJA DOIS')"));
    for (const char* p : {"0010", "0020"})
        NovoProduto(QString::fromLatin1(p), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                             {QStringLiteral("class_fiscal"), QStringLiteral("73181500")},
                                             {QStringLiteral("acodbarras"), QString::fromLatin1(p)}});
    Executar(QStringLiteral("update produtos set adescricao = 'ITEM ' || acodproduto || ' DA EMPRESA ' || "
                            "trim(acodempresa)"));
    for (const int e : {1, 2}) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, "
                                "acodempresa, formapgto, tipo_frete, dataemissao) values (:id, 50, 'C', 'P', 'A', 7, "
                                ":e, '01', '1', '2026-12-01')"),
                 {{QStringLiteral("id"), 50 + e}, {QStringLiteral("e"), QString::number(e)}});
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                                "nunid_trans, aunidade, status, acodempresa, desconto, npercipi) values (:p, 1, '0010', "
                                "10, 0, 11, 1, 'UN', 'E', :e, 0, 0)"),
                 {{QStringLiteral("p"), 50 + e}, {QStringLiteral("e"), QString::number(e)}});
    }
    // Company 2's note of the same issuer's number, written before company 1's.
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, serie, especie, documento, astatus, "
                            "acodfornecedor) values (99999, '2', 'E', '55', '1', 'N', 123, 'E', 7)"));
    Sessao->Commit();
    Sessao->StartTransaction();

    const struct {
        int Empresa;
        const char* Atendido;  // each company's order line served, after this company's note
    } casos[] = {{1, "1:10;2:0"}, {2, "1:10;2:10"}};
    for (const auto& c : casos) {
        const QString empresa = QString::number(c.Empresa);
        SCOPED_TRACE(empresa.toStdString());
        Empresa(empresa);
        Dados.EmptyDataSet();
        Itens.EmptyDataSet();
        Titulos.EmptyDataSet();
        Nota();
        TPedidosCompra pedido(nullptr, Sessao->Contexto());
        ASSERT_TRUE(pedido.FindByNumero(50));
        EXPECT_EQ(pedido.GetId(), 50 + c.Empresa);
        Gravacao->NumeroPedido = 50;
        Gravacao->Pedido = &pedido;
        QStringList perguntas;
        Gravacao->OnPergunta = [&perguntas](const QString& Texto, const QString&, int) {
            perguntas << Texto;
            return IDYES;
        };
        QStringList diferencas;
        Gravacao->OnConferirDiferencasPedido = [&diferencas](const QJsonObject& D) {
            for (const QJsonValue& p : D.value(QStringLiteral("produtos")).toArray())
                diferencas << p.toObject().value(QStringLiteral("adescricao")).toString();
            return true;
        };
        Gravacao->OnAutorizar = [](const QString&, const QString&, int& Autorizador, QString& Nome) {
            Autorizador = 1;
            Nome = QStringLiteral("ANA COMPRAS");
            return true;
        };
        const int id = Gravacao->Gravar();
        const QString item20 = QStringLiteral("ITEM 0020 DA EMPRESA ") + empresa;
        ASSERT_EQ(perguntas.size(), 1) << perguntas.join(u'|').toStdString();
        EXPECT_TRUE(perguntas[0].contains(QStringLiteral("0020-") + item20)) << perguntas[0].toStdString();
        EXPECT_EQ(diferencas, QStringList{QStringLiteral("ITEM 0010 DA EMPRESA ") + empresa});
        EXPECT_EQ(Linhas(QStringLiteral("select p.acodempresa, cast(i.quant_atend as integer) from itemspedido i "
                                        "join pedidos p on p.id = i.pedido_id order by 1")),
                  QLatin1String(c.Atendido));
        EXPECT_EQ(Linhas(QStringLiteral("select n.acodempresa, count(*) from notas_hist h join notas n on n.id = "
                                        "h.nota_id where h.nota_id = :n or n.id = 99999 group by 1"),
                         {{QStringLiteral("n"), id}}),
                  empresa + QStringLiteral(":1"));
    }
}


// Kinds of inbound note whose saves differed, each one call of the rules
// with no screen: the kind is only what the caller sets on the save. A
// common purchase enters stock and moves the purchase price; a simple entry
// keeps the note and its payable but no stock; a paper note of other goods
// takes its number from the model-00 counter and keeps no protocol; the
// warranty return of an RMA names the RMA, serves no order, enters stock
// without the cost and moves the RMA on.
struct TCasoTipoNota {
    const char* Caso;
    std::function<void(std::unique_ptr<TGravacaoNotaEntrada>& Gravacao, IConnectionSession& Sessao,
                       TClientDataSet& Dados, TClientDataSet& Itens, TClientDataSet& Pgtos, TClientDataSet& Titulos,
                       TClientDataSet& GerarContas, TClientDataSet& NotasRef)>
        Preparar;
    const char* Nota;     // modelo:documento:rma_id:num_protocolo
    const char* Estoque;  // the products' stock | their purchase price
    const char* RMA;      // the RMA's status and its return note
};

class TipoNotaEntradaTeste : public GravacaoNotaEntradaTeste, public testing::WithParamInterface<TCasoTipoNota> {};

TEST_P(TipoNotaEntradaTeste, CadaTipoNumaChamada) {
    const TCasoTipoNota& c = GetParam();
    Executar(QStringLiteral("update or insert into ultimos_numeros (acodempresa, ult_romaneio) values ('1', 41) "
                            "matching (acodempresa)"));
    Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, finalidade, acodproduto, dh_abertura) "
                            "values (5, 35, '1', '3', '1', '0010', '2026-12-01 09:00')"));
    Executar(QStringLiteral("update produtos set nprecocompra = 3"));
    Sessao->Commit();
    Sessao->StartTransaction();
    Nota();
    Dados.Edit();
    Dados.FieldByName(QStringLiteral("NUM_PROTOCOLO")).SetAsString(QStringLiteral("135260000000001"));
    Dados.Post();
    c.Preparar(Gravacao, *Sessao, Dados, Itens, Pgtos, Titulos, GerarContas, NotasRef);
    Gravacao->OnPergunta = [](const QString&, const QString&, int) { return IDYES; };
    const int id = Gravacao->Gravar();
    EXPECT_EQ(Linhas(QStringLiteral("select modelo, documento, rma_id, num_protocolo from notas where id = :n"),
                     {{QStringLiteral("n"), id}}),
              QLatin1String(c.Nota));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(valor_nominal as integer) from contaspagar where nota_id = :n"),
                     {{QStringLiteral("n"), id}}),
              QStringLiteral("220"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, cast(nestoqatual as integer) from produtos_estoque where "
                                    "nestoqatual <> 0 order by acodproduto")) +
                  u'|' +
                  Linhas(QStringLiteral("select acodproduto, cast(nprecocompra as integer) from produtos where "
                                        "acodempresa = '1' and acodproduto in ('0010', '0020') order by 1")),
              QLatin1String(c.Estoque));
    EXPECT_EQ(Linhas(QStringLiteral("select status, case when nota_retorno_id = :n then 'nota' end from rma where "
                                    "id = 5"),
                     {{QStringLiteral("n"), id}}),
              QLatin1String(c.RMA));
}

const TCasoTipoNota CasosTipoNota[] = {
    {"Compra", [](auto&...) {}, "55:123::135260000000001", "0010:10;0020:4|0010:12;0020:25", "3:"},
    {"SimplesLancamento",
     [](std::unique_ptr<TGravacaoNotaEntrada>& G, auto&...) {
         G->Variante = TGravacaoNotaEntrada::TVariante::SimplesLancamento;
     },
     "55:123::135260000000001", "|0010:3;0020:3", "3:"},
    {"OutrasMercadoriasSemTalao",
     [](std::unique_ptr<TGravacaoNotaEntrada>& G, auto&...) {
         G->Variante = TGravacaoNotaEntrada::TVariante::OutrasMercadorias;
         G->NumerarNaGravacao = true;
         G->GuardarXML = false;
         G->Numero.clear();
         G->Modelo = QStringLiteral("00");
     },
     "00:42::", "0010:10;0020:4|0010:12;0020:25", "3:"},
    {"RetornoEmGarantia",
     [](std::unique_ptr<TGravacaoNotaEntrada>& G, IConnectionSession& Sessao, TClientDataSet& Dados,
        TClientDataSet& Itens, TClientDataSet& Pgtos, TClientDataSet& Titulos, TClientDataSet& GerarContas,
        TClientDataSet& NotasRef) {
         auto rma = std::make_unique<TGravacaoRetornoGarantiaRMA>(Sessao, Dados, Itens, Pgtos, Titulos, GerarContas,
                                                                  NotasRef);
         rma->Numero = G->Numero;
         rma->Serie = G->Serie;
         rma->Modelo = G->Modelo;
         rma->Banco = G->Banco;
         rma->Categoria = G->Categoria;
         rma->NumeroPedido = 50;  // the box's number is the RMA's, never an order's
         G = std::move(rma);
         Dados.Edit();
         Dados.FieldByName(QStringLiteral("RMA_ID")).SetAsInteger(5);
         Dados.Post();
     },
     "55:123:5:135260000000001", "0010:10;0020:4|0010:3;0020:3", "8:nota"},
};

INSTANTIATE_TEST_SUITE_P(Tipos, TipoNotaEntradaTeste, testing::ValuesIn(CasosTipoNota),
                         [](const testing::TestParamInfo<TCasoTipoNota>& I) { return std::string(I.param.Caso); });

}  // namespace
