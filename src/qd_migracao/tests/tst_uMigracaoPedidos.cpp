// Orders with their lines, cheques, payments, unifications and history, and
// the receivables and payables, from an older installation's database.
#include <uDatabaseMigration.h>

#include "FixtureMigracao.h"
#include <Currency.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <System.h>

#include <gtest/gtest.h>

namespace tst_uMigracaoPedidos_impl {

using namespace Migracao;


class MigracaoPedidosTest : public TFixtureMigracao {
protected:
    // One insert of Insercao ("insert into t (a, b)") per row of values.
    void NaOrigemCada(const char* Insercao, std::initializer_list<const char*> Valores) {
        for (const char* v : Valores)
            NaOrigem(QLatin1String(Insercao) + QStringLiteral(" values ") + QString::fromUtf8(v));
    }

    MigracaoPedidosTest() {
        FMigrador->SetDataInicialPedidos(QDate(2020, 1, 1));
        FMigrador->SetImportarDocumentosFiscais(true);
        // Products are kept per company: the same code with another unit in each.
        NaOrigemCada("insert into produtos (acodproduto, acodempresa, adescricao, aunidade)",
                     {"('900150', '1', 'PARAFUSO SEXTAVADO', 'CX')", "('900150', '2', 'PARAFUSO SEXTAVADO', 'PC')"});
        // 100 was emitted the day before the start date; 101 on it, at an hour.
        NaOrigemCada(
            "insert into pedidos (id, numero, cliente_id, nomecliente, dataemissao, tipo, faturado, domicilio, "
            "valorpedido, vr_frete, peso_liq, acodempresa, status, observacao, condicoes_comercializacao, md5, "
            "limpresso, validade, nota_id, formapgto)",
            {"(100, 1, 950, 'ANTIGO', '2019-12-31 23:59:59', 'V', 'T', 'T', 10, 0, 0, '1', 'A', null, null, null, "
             "'F', 0, null, '01')",
             "(101, 2, 950, 'JOSÉ D''ÁVILA', '2020-01-01 08:15:00', 'S', null, null, null, null, null, '1', 'A', "
             "'Entregar após as 14h', '   ', 'abc', 'F', 30, null, '01')",
             "(102, 3, 951, 'MARIA DA CONCEIÇÃO', '2021-05-03', 'O', 'T', 'F', 1234567890123.45, 15.5, "
             "2.125, '2', 'B', null, 'Pagamento em 30 dias', null, 'T', 0, 77, '03')",
             "(103, 4, null, null, '2022-02-02 10:00:00', null, 'F', 'F', 0, 0, 0, '1', 'C', null, null, null, "
             "'F', 0, null, null)"});
        // Every column the orders carry as they stand, filled in one of them.
        NaOrigem(QString::fromUtf8(
            "update pedidos set dataconclusao = '2021-05-04 17:00:00', tiponota = 'S', acodnatope = '5102', "
            "especie_nota = 'CAIXA', transp_id = 12, volume = 3, tipo_frete = '1', corretor_id = 4, "
            "acodfornecedor = 950, status_atend = 'P', vendedor_id = 7, estacao_id = 2, acodusuario = 3, "
            "acontato = 'Dona Conceição', acodbanco = '341', modify = 2, cd_usu_sep = 3, cd_usu_cnf = 4, "
            "dt_ini_sep = '2021-05-03 10:00:00', dt_fim_sep = '2021-05-03 10:30:00', "
            "dt_ini_cnf = '2021-05-03 11:00:00', dt_fim_cnf = '2021-05-03 11:10:00', obs_ret = 'Retirou às 18h', "
            "data_aceite = '2021-05-03 09:00:00', placa = 'XYZ9A87', documento = 'RG 12.345', "
            "data_entrega = '2021-05-10 08:00:00', situacao = 2, odometro = 120500, lfaturado = 'T', "
            "mecanico_id = 8, veiculo_id = 9, nvalorbruto = 1300, nvalordesc = 50.5, nvaloracres = 10.25, "
            "nvalordescit = 1.75, nvalorcredito = 20, nvalor_ent = 100, percentualdesconto = 3.8846, "
            "percentualacrescimo = 0.7885, peso_bruto = 2.5 where id = 102"));
        NaOrigemCada("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, desconto, "
                     "acodempresa, descr_servico, vr_desconto, status, md5, servico_terc)",
                     {"(100, 1, '900150', 1, 5, 0, '1', null, 0, 'E', null, 'F')",
                      "(101, 1, '900150', 2.5, 10.1234, 1, '1', null, 0.5, 'C', 'x', 'F')",
                      "(101, 2, '999999', 1, 7, 0, '1', 'Mão de obra d''água', null, 'E', null, 'T')",
                      "(102, 1, '900150', 3, 2, 0, '2', null, 0, 'E', null, 'F')"});
        NaOrigem(QStringLiteral("update itemspedido set quant_atend = 1, npercipi = 5, qtde_atend = 2, "
                                "areferencia2 = 'REF-2', mecanico_id = 8 where pedido_id = 102"));
        NaOrigemCada("insert into pedidos_cheques (id, pedido_id, data, valor, gerado_contasreceb)",
                     {"(1, 100, '2019-12-31', 10, 'T')", "(2, 101, '2020-02-01', 150.75, 'F')",
                      "(3, 102, '2021-06-03', 99.99, null)"});
        NaOrigemCada("insert into pedidos_pgtos (pedido_id, pgto_id, valor)",
                     {"(100, '01', 10)", "(102, '03', 234.56)", "(102, '01', 1000)"});
        NaOrigemCada("insert into pedidos_unificados (id, pedido_id, pedido_id_orig)", {"(1, 100, 99)", "(2, 101, 100)"});
        NaOrigemCada("insert into pedidos_hist (row_id, pedido_id, data_hora, observacoes, status, usuario_id)",
                     {"(1, 100, '2019-12-31 23:59:59', 'criado', 'A', 5)",
                      "(2, 101, '2020-01-01 08:20:00', 'Criado por d''Ávila', 'A', 5)",
                      "(3, 101, '2020-01-02 09:00:00', '   ', 'B', null)"});
    }

    // Receivables: 203 is settled; 202 belongs to the order before the start
    // date; 201 falls due on a Saturday before a holiday of the current company.
    void SemearTitulos() {
        NaOrigemCada(
            "insert into contasreceber (id, documento, tipo_doc, cliente_id, data_emissao, data_vencto, data_pgto, "
            "status, valor_nominal, valor_original, juros, multa, desconto, valor_pago, venda_id, pedido_id, "
            "acodempresa, lenviarconta, nosso_numero, aobs_adicional, observacao, desdobramento, lanc_autom, banco)",
            {"(201, '123/1', null, 950, '2020-03-01', '2020-03-07', null, 'A', 100.10, null, null, null, null, "
             "null, 66, 101, null, null, 0, '  ', 'Cliente d''Ávila', '1/2', 'F', '001')",
             "(202, '123/1', 'B', 950, '2020-03-01', '2020-03-11', null, 'A', 200.20, 150, 1.5, 2, 0.5, 0, 67, "
             "100, '1', 'F', 12345, 'Boleto enviado', null, '2/2', 'F', '001')",
             "(203, '123/2', 'B', 950, '2020-03-01', '2020-03-11', '2020-03-11', 'B', 80, 80, 0, 0, 0, 80, null, "
             "null, '1', 'T', null, null, null, null, 'F', null)",
             "(204, '1234567890123456789', 'D', 951, '2021-05-03', null, null, 'A', 1234567890123.45, null, 0, 0, "
             "0, null, null, 102, '2', 'T', null, null, null, null, 'F', null)",
             "(205, '123456789012345678', 'D', 951, '2021-05-03', '2021-06-02', null, 'A', 0.01, null, 0, 0, 0, "
             "null, null, null, '2', 'T', null, null, null, null, 'F', null)"});
        NaOrigem(QStringLiteral("update contasreceber set agencia = '1234', conta_no = '56789-0', cheque_no = '000123', "
                                "emit_chq_id = 951, status_ant = 'P', categoria_id = 3, situacao = 'N', conta_id = 950, "
                                "parent_id = 201, cheque_c3 = 'T', fatura_id = 40, carteira = '109', especie = 'D' "
                                "where id = 202"));
        NaOrigemCada(
            "insert into contaspagar (id, documento, tipo_doc, fornecedor_id, data_emissao, data_vencto, data_pgto, "
            "status, valor_nominal, valor_pago, situacao, prioridade, acodempresa, nota_id, lenviarconta, "
            "valor_original, aobs_adicional)",
            {"(301, 'NF 1001', null, 950, '2020-02-01', '2020-03-07', null, 'A', 500, null, null, null, null, "
             "55, null, null, '  ')",
             "(302, 'NF 1002', 'D', 950, '2020-02-01', '2020-03-11', '2020-03-10', 'B', 300, 300, 'Q', '2', '1', "
             "56, 'F', 280, 'Quitada em cartório')",
             "(303, 'NF 2001', 'D', 951, '2021-05-03', '2021-06-02', null, 'A', 42.42, 0, 'O', '1', '2', null, "
             "'T', null, null)"});
        NaOrigem(QString::fromUtf8("update contaspagar set banco = '237', agencia = '0456', conta_no = '11223-4', "
                                   "cheque_no = '000777', status_ant = 'A', observacao = 'Pago com cheque nº 777', "
                                   "categoria_id = 5, conta_id = 960, parent_id = 301, desdobramento = '1/1', "
                                   "fatura_id = 41 where id = 302"));
        // The Monday after the Saturday is a holiday of company 1 only.
        Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data, peso_dia) "
                                "values (1, '1', 'FERIADO MUNICIPAL', '2020-03-09', 0)"));
        Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data, peso_dia) "
                                "values (2, '2', 'OUTRA CIDADE', '2020-03-11', 0)"));
    }
};

// Each step: what reaches the target, what stays behind with the orders
// before the start date, the summary count and the control name.
TEST_F(MigracaoPedidosTest, CadaPassoCopiaOsPedidosDesdeADataInicial) {
    using M = TDatabaseMigrator;
    const struct {
        void (M::*Passo)();
        const char* Controle;
        TContagem Contagem;
        int Quantos;
        const char* Abertura;  // empty: the step opens with no text of its own
        const char* Progresso;
        // Columns copied as they stand: the target's rows are the source's
        // from the start date on.
        const char* Copiadas;
        const char* FiltroOrigem;
        // Columns the step maps, against their expected text.
        const char* Mapeadas;
        const char* Esperado;
    } casos[] = {
        {&M::ImportarPedidos, "PEDIDOS", ctPedidos, 3, "Importando os Pedidos...", "Importando os Pedidos...: 3/3",
         "select id, numero, cliente_id, nomecliente, dataemissao, dataconclusao, status, tiponota, observacao, "
         "acodempresa, acodnatope, especie_nota, transp_id, volume, tipo_frete, formapgto, corretor_id, "
         "acodfornecedor, status_atend, vendedor_id, estacao_id, acodusuario, acontato, acodbanco, modify, nota_id, "
         "cd_usu_sep, cd_usu_cnf, dt_ini_sep, dt_fim_sep, dt_ini_cnf, dt_fim_cnf, obs_ret, data_aceite, placa, "
         "documento, data_entrega, situacao, odometro, lfaturado, mecanico_id, veiculo_id, nvalorbruto, nvalordesc, "
         "nvaloracres, nvalordescit, nvalorcredito, nvalor_ent, percentualdesconto, percentualacrescimo, peso_bruto "
         "from pedidos",
         "where id > 100", "select id, tipo, faturado, domicilio, valorpedido, vr_frete, peso_liq, "
         "condicoes_comercializacao, limpresso, md5, validade, nvaloripi, ind_pres, lfaturado_servicos, "
         "tipo_entrega from pedidos order by id",
         "101|R|F|F|0|0|0|<null>|T|<null>|0|0|9|T|B\n"
         "102|X|T|F|1234567890123.45|15.5|2.125|Pagamento em 30 dias|T|<null>|0|0|9|T|B\n"
         "103|<null>|F|F|0|0|0|<null>|T|<null>|0|0|9|T|B"},
        {&M::ImportarItensPedido, "ITEMSPEDIDO", ctItensPedidos, 3, "Importando os Itens dos Pedidos...",
         "Importando os Itens dos Pedidos/OS...: 3/3",
         "select pedido_id, item_id, produto_id, qtde, valorunit, desconto, acodempresa, quant_atend, npercipi, "
         "qtde_atend, areferencia2, servico_terc, vr_desconto, mecanico_id from itemspedido",
         "where pedido_id > 100",
         "select pedido_id, item_id, descr_servico, status, acrescimo_desconto, md5, datainclusao, prazo_entrega, "
         "nunid_trans, aunidade, qtde_decimais_qtde, qtde_decimais_valorunit from itemspedido "
         "order by pedido_id, item_id",
         "101|1||E|D|<null>|2026-12-13 10:30:00|0|0|CX|3|2\n"
         "101|2|Mão de obra d'água|E|D|<null>|2026-12-13 10:30:00|0|0|<null>|3|2\n"
         "102|1||E|D|<null>|2026-12-13 10:30:00|0|0|PC|3|2"},
        {&M::ImportarPedidosCheques, "PEDIDOS_CHEQUES", ctChequesPedidos, 2, "Importando os Cheques dos Pedidos...",
         "Importando os Cheques dos Pedidos...: 2/2",
         "select id, pedido_id, data, valor, gerado_contasreceb from pedidos_cheques", "where id > 1",
         "select id, valor from pedidos_cheques order by id", "2|150.75\n3|99.99"},
        {&M::ImportarPedidosPgtos, "PEDIDOS_PGTOS", ctPagamentosPedidos, 2,
         "Importando os Pagamentos dos Pedidos...", "Importando os Pagamentos dos Pedidos...: 2/2",
         "select pedido_id, pgto_id, valor from pedidos_pgtos", "where pedido_id > 100",
         "select pedido_id, pgto_id, valor from pedidos_pgtos order by pedido_id, pgto_id",
         "102|01|1000\n102|03|234.56"},
        {&M::ImportarPedidosUnificados, "PEDIDOS_UNIFICADOS", ctUnificacoesPedidos, 1,
         "Importando os Pedidos Unificados...", "Importando os Pedidos Unificados...: 1/1",
         "select pedido_id, pedido_id_orig from pedidos_unificados", "where pedido_id > 100",
         "select pedido_id, pedido_id_orig from pedidos_unificados", "101|100"},
        {&M::ImportarPedidosHist, "PEDIDOS_HIST", ctHistoricosPedidos, 2, "",
         "Importando os Históricos dos Pedidos...: 2/2",
         "select row_id, pedido_id, data_hora, status, usuario_id from pedidos_hist", "where pedido_id > 100",
         "select row_id, observacoes from pedidos_hist order by row_id", "2|Criado por d'Ávila\n3|<null>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Controle);
        Mensagens.clear();
        (FMigrador.get()->*c.Passo)();
        const QString copiadas = QString::fromLatin1(c.Copiadas);
        const QString ordem = QStringLiteral(" order by 1, 2");
        EXPECT_EQ(Linhas(Consultar(copiadas + ordem)),
                  Linhas(DaOrigem(copiadas + u' ' + QLatin1String(c.FiltroOrigem) + ordem)));
        EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(c.Mapeadas))), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(FMigrador->Contagens[size_t(c.Contagem)], c.Quantos);
        EXPECT_TRUE(FMigrador->TabelaJaMigrada(QLatin1String(c.Controle)));
        ASSERT_FALSE(Mensagens.isEmpty());
        if (*c.Abertura) {
            EXPECT_EQ(Mensagens.first(), QString::fromUtf8(c.Abertura));
        }
        EXPECT_EQ(Mensagens.size(), c.Quantos + (*c.Abertura ? 1 : 0));
        EXPECT_EQ(Mensagens.last(), QString::fromUtf8(c.Progresso));
    }
}

// The program lists an order's cheques and payments by the current company:
// each arrives with its own company, or its order's where the older row has
// none.
TEST_F(MigracaoPedidosTest, ChequesEPagamentosChegamComAEmpresa) {
    NaOrigem(QStringLiteral("update pedidos_cheques set acodempresa = '2' where id = 3"));
    NaOrigem(QStringLiteral("update pedidos_pgtos set acodempresa = '2' where pedido_id = 102 and pgto_id = '03'"));
    using M = TDatabaseMigrator;
    const struct {
        void (M::*Passo)();
        const char* Consulta;
        const char* Esperado;
    } casos[] = {
        {&M::ImportarPedidosCheques, "select id, pedido_id, acodempresa from pedidos_cheques order by id",
         "2|101|1 \n3|102|2 "},
        {&M::ImportarPedidosPgtos,
         "select pedido_id, pgto_id, acodempresa from pedidos_pgtos order by pedido_id, pgto_id",
         "102|01|2 \n102|03|2 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Consulta);
        (FMigrador.get()->*c.Passo)();
        EXPECT_EQ(Linhas(Consultar(QLatin1String(c.Consulta))), QLatin1String(c.Esperado));
    }
}

// Commercial conditions longer than any cut arrive whole: the target holds
// any length.
TEST_F(MigracaoPedidosTest, CondicoesLongasChegamInteiras) {
    const QString condicoes = QString::fromUtf8("Pagamento em 30/60/90 dias, frete por conta do cliente; ")
                                  .repeated(120)
                                  .trimmed();
    ASSERT_GT(condicoes.size(), 5000);
    NaOrigem(QStringLiteral("update pedidos set condicoes_comercializacao = :c where id = 102"),
             {{QStringLiteral("c"), condicoes + QStringLiteral("   ")}});
    FMigrador->ImportarPedidos();
    const QList<fb::Row> pedido =
        Consultar(QStringLiteral("select condicoes_comercializacao from pedidos where id = 102"));
    ASSERT_EQ(pedido.size(), 1);
    EXPECT_EQ(pedido[0][0].toString(), condicoes);
}

// A line arrives with the customer's purchase order it answers (the note
// issued from the order names it) and why it was cancelled.
TEST_F(MigracaoPedidosTest, ItemChegaComOPedidoDeCompraDoCliente) {
    NaOrigem(QString::fromUtf8("update itemspedido set num_ped_cpr = 'PC-4471/26', num_it_ped_cpr = 3, "
                               "motivo_cancelamento = 'Cliente desistiu após orçamento' where pedido_id = 101 "
                               "and item_id = 1"));
    FMigrador->ImportarItensPedido();
    const QString colunas = QStringLiteral(
        "select pedido_id, item_id, num_ped_cpr, num_it_ped_cpr, motivo_cancelamento from itemspedido");
    EXPECT_EQ(Linhas(Consultar(colunas + QStringLiteral(" order by 1, 2"))),
              Linhas(DaOrigem(colunas + QStringLiteral(" where pedido_id > 100 order by 1, 2"))));
    EXPECT_TRUE(Linhas(Consultar(colunas + QStringLiteral(" where pedido_id = 101 and item_id = 1")))
                    .contains(QStringLiteral("|PC-4471/26|3|")));
}

// A card payment of an order arrives with what the acquirer authorised it by.
TEST_F(MigracaoPedidosTest, PagamentoComCartaoChegaComSuaAutorizacao) {
    NaOrigem(QString::fromUtf8(
        "update pedidos_pgtos set nsu = '000123456', num_aut = 'A1B2C3', rede_adq = 'REDE', "
        "nome_cartao = 'MASTER DÉBITO', qtd_parc = 1, dono_cartao = 'MARIA DA CONCEIÇÃO', "
        "dig_ini_cartao = '555555', dig_fin_cartao = '4444', data_expiracao = '2028-01-31', "
        "id_vinculacao_vfpe = 'VF-1', nsu_vfpe = '112233', num_aut_validador = 'VAL-1' "
        "where pedido_id = 102 and pgto_id = '03'"));
    FMigrador->ImportarPedidosPgtos();
    const QString cartao = QStringLiteral(
        "select pedido_id, pgto_id, valor, nsu, num_aut, rede_adq, nome_cartao, qtd_parc, dono_cartao, "
        "dig_ini_cartao, dig_fin_cartao, data_expiracao, id_vinculacao_vfpe, nsu_vfpe, num_aut_validador "
        "from pedidos_pgtos where pedido_id = 102 order by pgto_id");
    EXPECT_EQ(Linhas(Consultar(cartao)), Linhas(DaOrigem(cartao)));
    EXPECT_TRUE(Linhas(Consultar(cartao)).contains(QString::fromUtf8("|000123456|A1B2C3|REDE|MASTER DÉBITO|1|")));
}

TEST_F(MigracaoPedidosTest, TitulosAbertosEQuitadosCampoACampoESaldosDasContas) {
    SemearTitulos();
    for (const char* c : {"(1, 'JOSÉ D''ÁVILA', 950, null, '1')", "(2, 'MARIA', 951, null, '2')",
                          "(3, 'FORNECEDOR 950', null, 950, '1')", "(4, 'FORNECEDOR 951', null, 951, '2')"})
        Executar(QStringLiteral("insert into contas (id, nome, cliente_id, fornecedor_id, acodempresa) values ") +
                 QString::fromUtf8(c));
    FMigrador->MigrarContasReceber();
    FMigrador->MigrarContasPagar();
    FMigrador->AjustarSaldosContas();

    const QString receberCopiadas = QStringLiteral(
        "select id, cliente_id, banco, agencia, conta_no, cheque_no, emit_chq_id, data_emissao, data_vencto, "
        "data_pgto, status, status_ant, observacao, valor_pago, categoria_id, situacao, conta_id, parent_id, "
        "cheque_c3, desdobramento, fatura_id, carteira, especie from contasreceber");
    EXPECT_EQ(Linhas(Consultar(receberCopiadas + QStringLiteral(" order by id"))),
              Linhas(DaOrigem(receberCopiadas + QStringLiteral(" where status = 'A' order by id"))))
        << "the settled receivable stays behind";
    EXPECT_EQ(Linhas(Consultar(QStringLiteral(
                  "select id, documento, tipo_doc, valor_nominal, valor_original, juros, multa, desconto, venda_id, "
                  "pedido_id, acodempresa, lenviarconta, nosso_numero, aobs_adicional, lanc_autom, vr_abatimento, "
                  "data_vencto_real from contasreceber order by id"))),
              QString::fromUtf8(
                  "201|123/1-B|O|100.1|100.1|0|0|0|66|101|1 |T|<null>|<null>|T|0|"
                  "2020-03-10\n"
                  "202|123/1-C|B|200.2|150|1.5|2|0.5|67|<null>|1 |F|12345|Boleto enviado|T|"
                  "0|2020-03-11\n"
                  "204|1234567890123456789|D|1234567890123.45|1234567890123.45|0|0|0|<null>|102|"
                  "2 |T|<null>|<null>|T|0|<null>\n"
                  "205|123456789012345678-E|D|0.01|0.01|0|0|0|<null>|<null>|2 |T|<null>|<null>|T|"
                  "0|2021-06-02"));
    EXPECT_EQ(FMigrador->Contagens[ctContasReceber], 4);
    EXPECT_EQ(Mensagens.first(), QString::fromUtf8("Importando o Contas à Receber..."));

    const QString pagarCopiadas = QStringLiteral(
        "select id, documento, fornecedor_id, banco, agencia, conta_no, cheque_no, data_emissao, data_vencto, "
        "data_pgto, status, status_ant, valor_nominal, observacao, categoria_id, conta_id, parent_id, "
        "desdobramento, fatura_id from contaspagar order by id");
    EXPECT_EQ(Linhas(Consultar(pagarCopiadas)), Linhas(DaOrigem(pagarCopiadas))) << "settled or not, all arrive";
    EXPECT_EQ(Linhas(Consultar(QStringLiteral(
                  "select id, tipo_doc, valor_pago, juros, situacao, prioridade, acodempresa, nota_id, lenviarconta, "
                  "valor_original, aobs_adicional, lanc_autom, data_hora_atual, data_vencto_real from contaspagar "
                  "order by id"))),
              QString::fromUtf8(
                  "301|O|0|0|O|1|1 |55|T|500|<null>|T|2026-12-13 10:30:00|2020-03-10\n"
                  "302|D|300|0|Q|2|1 |56|F|280|Quitada em cartório|T|2026-12-13 10:30:00|"
                  "2020-03-11\n"
                  "303|D|0|0|O|1|2 |<null>|T|42.42|<null>|T|2026-12-13 10:30:00|2021-06-02"));
    EXPECT_EQ(FMigrador->Contagens[ctContasPagar], 3);
    EXPECT_TRUE(Mensagens.contains(QString::fromUtf8("Importando o Contas à Pagar...")));
    EXPECT_FALSE(Mensagens.join(u'\n').contains(QString::fromUtf8("Importando o Contas à Pagar...: ")))
        << "no count per row";
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("CONTAS_RECEBER"), QStringLiteral("CONTAS_PAGAR")}));

    // Each account holds what its customer or supplier has open.
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, saldo from contas where id between 1 and 4 order by id"))),
              QStringLiteral("1|300.3\n2|1234567890123.46\n3|500\n4|42.42"));
}

// Each title's real due date counts the holidays of its own company, not
// those of the company logged on: 09/03 is a holiday of company 1, 11/03 of
// company 2 (07/03 is a Saturday).
TEST_F(MigracaoPedidosTest, VencimentoRealUsaOsFeriadosDaEmpresaDoTitulo) {
    Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data, peso_dia) "
                            "values (1, '1', 'FERIADO MUNICIPAL', '2020-03-09', 0)"));
    Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data, peso_dia) "
                            "values (2, '2', 'OUTRA CIDADE', '2020-03-11', 0)"));
    NaOrigemCada("insert into contasreceber (id, documento, cliente_id, data_emissao, data_vencto, status, "
                 "valor_nominal, acodempresa)",
                 {"(401, 'R1', 950, '2020-03-01', '2020-03-07', 'A', 10, '1')",
                  "(402, 'R2', 951, '2020-03-01', '2020-03-07', 'A', 10, '2')",
                  "(403, 'R3', 950, '2020-03-01', '2020-03-11', 'A', 10, '1')",
                  "(404, 'R4', 951, '2020-03-01', '2020-03-11', 'A', 10, '2')"});
    NaOrigemCada("insert into contaspagar (id, documento, fornecedor_id, data_emissao, data_vencto, status, "
                 "valor_nominal, acodempresa)",
                 {"(501, 'P1', 950, '2020-03-01', '2020-03-07', 'A', 10, '1')",
                  "(502, 'P2', 951, '2020-03-01', '2020-03-07', 'A', 10, '2')",
                  "(503, 'P3', 950, '2020-03-01', '2020-03-11', 'A', 10, '1')",
                  "(504, 'P4', 951, '2020-03-01', '2020-03-11', 'A', 10, '2')"});
    FMigrador->MigrarContasReceber();
    FMigrador->MigrarContasPagar();
    const QString esperado = QStringLiteral("1|2020-03-10\n2|2020-03-09\n1|2020-03-11\n2|2020-03-12");
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select trim(acodempresa), data_vencto_real from contasreceber "
                                              "order by id"))),
              esperado);
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select trim(acodempresa), data_vencto_real from contaspagar "
                                              "order by id"))),
              esperado);
}

// An open receivable already sent to the bank arrives with its remittance:
// the next remittance asks before sending it again.
TEST_F(MigracaoPedidosTest, RecebivelEnviadoAoBancoGuardaSuaRemessa) {
    SemearTitulos();
    NaOrigem(QStringLiteral("update contasreceber set arq_remessa = 'C:\\Remessas\\CB180301.REM', "
                            "lote_remessa = 17, data_remessa = '2020-03-02 09:30:00' where id = 202"));
    FMigrador->MigrarContasReceber();
    const QString remessa =
        QStringLiteral("select id, arq_remessa, lote_remessa, data_remessa from contasreceber");
    EXPECT_EQ(Linhas(Consultar(remessa + QStringLiteral(" order by id"))),
              Linhas(DaOrigem(remessa + QStringLiteral(" where status = 'A' order by id"))));
    EXPECT_EQ(Linhas(Consultar(remessa + QStringLiteral(" where id = 202"))),
              QStringLiteral("202|C:\\Remessas\\CB180301.REM|17|2020-03-02 09:30:00"));
}

// A payable paid by boleto arrives with the bank's own number the payables
// console finds it by.
TEST_F(MigracaoPedidosTest, PagavelChegaComONossoNumeroDoBoleto) {
    SemearTitulos();
    NaOrigem(QStringLiteral("update contaspagar set nosso_numero = '00012345678-9' where id = 301"));
    FMigrador->MigrarContasPagar();
    const QString nosso = QStringLiteral("select id, nosso_numero from contaspagar order by id");
    EXPECT_EQ(Linhas(Consultar(nosso)), Linhas(DaOrigem(nosso)));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select nosso_numero from contaspagar where id = 301"))),
              QStringLiteral("00012345678-9"));
}

TEST_F(MigracaoPedidosTest, SemDocumentosOsTitulosChegamSemVinculos) {
    SemearTitulos();
    FMigrador->SetImportarDocumentosFiscais(false);
    FMigrador->MigrarContasReceber();
    FMigrador->MigrarContasPagar();
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, venda_id, pedido_id from contasreceber order by id"))),
              QStringLiteral("201|<null>|<null>\n202|<null>|<null>\n204|<null>|<null>\n205|<null>|<null>"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, nota_id from contaspagar order by id"))),
              QStringLiteral("301|<null>\n302|<null>\n303|<null>"));
}

// The letters B to Y run over the rows of one run and start again at B.
TEST_F(MigracaoPedidosTest, DocumentosDosTitulosPercorremAsLetras) {
    for (int id = 1; id <= 26; ++id)
        NaOrigem(QStringLiteral("insert into contasreceber (id, documento, cliente_id, status, valor_nominal, "
                                "lanc_autom) values (:id, 'D', 950, 'A', 1, 'T')"),
                 {{QStringLiteral("id"), id}});
    FMigrador->MigrarContasReceber();
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, documento from contasreceber where id in (1, 2, 24, 25, 26) "
                                             "order by id"))),
              QStringLiteral("1|D-B\n2|D-C\n24|D-Y\n25|D-B\n26|D-C"));
}

// A row the target refuses, or a cancel: nothing of the step stays, its
// name is not recorded, the error names the table and the key, and the next
// run copies the whole selection.
// The receivables' line on a cancel reads in the operator's language.
TEST_F(MigracaoPedidosTest, CancelamentoDosRecebiveisFalaPortugues) {
    SemearTitulos();
    CancelarEm = 1;
    EXPECT_THROW(FMigrador->MigrarContasReceber(), EAbort);
    ASSERT_FALSE(Mensagens.isEmpty());
    EXPECT_EQ(Mensagens.last(),
              QString::fromUtf8("Erro...: Operação cancelada pelo usuário, Id: 201 Documento: 123/1-B"));
}

TEST_F(MigracaoPedidosTest, LinhaRecusadaOuCancelamentoDesfazOPasso) {
    SemearTitulos();
    using M = TDatabaseMigrator;
    // The refused values live in a table of the target: lifting the refusal
    // changes rows, not the statements the step has prepared.
    Executar(QStringLiteral("create table teste_recusa (texto varchar(60) character set iso8859_1)"));
    const struct {
        const char* Caso;
        void (M::*Passo)();
        const char* Controle;
        const char* Tabela;
        const char* Coluna;   // refused when it holds Recusado; empty: cancelled at the first message
        const char* Recusado;
        const char* Erro;      // the error's text; empty: the silent abort
        const char* Mensagem;  // a message the step leaves; empty: none to look for
        int Quantos;
    } casos[] = {
        {"pedido recusado", &M::ImportarPedidos, "PEDIDOS", "pedidos", "nomecliente", "MARIA DA CONCEIÇÃO",
         "Migração de PEDIDOS interrompida no registro 2 (id=102)", "", 3},
        {"título recusado", &M::MigrarContasReceber, "CONTAS_RECEBER", "contasreceber", "documento", "123/1-C",
         "Migração de CONTAS_RECEBER interrompida no registro 2 (id=202)", "Id: 202 Documento: 123/1-C", 4},
        {"título cancelado", &M::MigrarContasReceber, "CONTAS_RECEBER", "contasreceber", "", "", "",
         "Id: 201 Documento: 123/1-B", 4},
        {"pagamento recusado", &M::MigrarContasPagar, "CONTAS_PAGAR", "contaspagar", "documento", "NF 2001",
         "Migração de CONTAS_PAGAR interrompida no registro 3 (id=303)", "", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString tabela = QLatin1String(c.Tabela);
        const QString conta = QStringLiteral("select count(*) from ") + tabela;
        const bool recusa = *c.Coluna != '\0';
        if (recusa) {
            Executar(QStringLiteral("alter table %1 add check (not exists (select 1 from teste_recusa r "
                                    "where r.texto = %2))")
                         .arg(tabela, QLatin1String(c.Coluna)));
            Executar(QStringLiteral("insert into teste_recusa (texto) values (:t)"),
                     {{QStringLiteral("t"), QString::fromUtf8(c.Recusado)}});
        }
        CancelarEm = recusa ? -1 : 1;
        Mensagens.clear();
        try {
            (FMigrador.get()->*c.Passo)();
            ADD_FAILURE() << "no error";
        } catch (const EAbort&) {
            EXPECT_FALSE(recusa);
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Erro))) << e.Message().toStdString();
        }
        if (*c.Mensagem) {
            EXPECT_TRUE(Mensagens.last().startsWith(QStringLiteral("Erro...: ")) &&
                        Mensagens.last().endsWith(QString::fromUtf8(c.Mensagem)))
                << Mensagens.last().toStdString();
        }
        EXPECT_EQ(Consultar(conta)[0][0].toInt(), 0);
        EXPECT_FALSE(FMigrador->TabelaJaMigrada(QLatin1String(c.Controle)));

        CancelarEm = -1;
        FMigrador->CancelamentoSolicitado = false;
        Executar(QStringLiteral("delete from teste_recusa"));
        (FMigrador.get()->*c.Passo)();
        EXPECT_EQ(Consultar(conta)[0][0].toInt(), c.Quantos);
        EXPECT_TRUE(FMigrador->TabelaJaMigrada(QLatin1String(c.Controle)));
        // The next case starts from a step not yet recorded.
        NaOrigem(QStringLiteral("delete from migration"));
        Executar(QStringLiteral("delete from ") + tabela);
    }
}

}  // namespace tst_uMigracaoPedidos_impl

namespace tst_uMigracaoPedidos_impl {

class AmostraPedidosTest : public TFixtureMigracao {
protected:
    AmostraPedidosTest() : TFixtureMigracao("QD_AMOSTRA_MIGRACAO_DB") {}
};

// The shop's sample goes through every step of the orders and titles: the
// order of 2019 and the settled receivable stay behind, and each account
// ends with its open titles.
TEST_F(AmostraPedidosTest, AmostraDaLojaChegaComSaldos) {
    FMigrador->SetDataInicialPedidos(QDate(2020, 1, 1));
    FMigrador->SetImportarDocumentosFiscais(true);
    for (const char* c : {"(950, 'JOSÉ', 950, null, '1')", "(951, 'MARIA', 951, null, '2')",
                          "(960, 'SANT''ANA', null, 950, '1')"})
        Executar(QStringLiteral("insert into contas (id, nome, cliente_id, fornecedor_id, acodempresa) values ") +
                 QString::fromUtf8(c));
    for (auto passo : {&TDatabaseMigrator::ImportarPedidos, &TDatabaseMigrator::ImportarItensPedido,
                       &TDatabaseMigrator::ImportarPedidosCheques, &TDatabaseMigrator::ImportarPedidosPgtos,
                       &TDatabaseMigrator::ImportarPedidosUnificados, &TDatabaseMigrator::ImportarPedidosHist,
                       &TDatabaseMigrator::MigrarContasReceber, &TDatabaseMigrator::MigrarContasPagar,
                       &TDatabaseMigrator::AjustarSaldosContas})
        (FMigrador.get()->*passo)();
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, tipo, nomecliente from pedidos where id between 95001 and "
                                             "95003 order by id"))),
              QString::fromUtf8("95001|V|JOSÉ D'ÁVILA\n95002|R|MARIA DA CONCEIÇÃO"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select pedido_id, item_id, aunidade, descr_servico from itemspedido "
                                             "where pedido_id between 95001 and 95003 order by 1, 2"))),
              QString::fromUtf8("95001|1|CX|\n95001|2|PC|\n95002|1|UN|Troca de óleo d'motor"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, documento, pedido_id, nosso_numero from contasreceber "
                                             "where id between 95001 and 95003 order by id"))),
              QStringLiteral("95001|1501/1-B|95001|123456\n95002|77-C|<null>|<null>"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, status from contaspagar where id between 95001 and 95003 "
                                             "order by id"))),
              QStringLiteral("95001|A\n95002|B\n95003|A"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, saldo from contas where id in (950, 951, 960) order by id"))),
              QStringLiteral("950|75.15\n951|89.9\n960|1234.56"));
}

}  // namespace tst_uMigracaoPedidos_impl
