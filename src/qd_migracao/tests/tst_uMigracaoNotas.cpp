// The fiscal notes' steps of the migration: headers with their electronic
// documents, lines, payments, cheques and the links to orders and receipts.
#include <uDatabaseMigration.h>

#include "FixtureMigracao.h"
#include <Currency.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <System.h>

#include <QDateTime>
#include <QSet>

#include <gtest/gtest.h>

namespace tst_uMigracaoNotas_impl {

using namespace Migracao;

class MigracaoNotasTest : public TFixtureMigracao {
protected:
    void NotaNaOrigem(int Id, const char* DVenda, const char* Empresa = "1") {
        NaOrigem(QStringLiteral("insert into notas (id, dvenda, acodempresa, anomecliente) values (:id, :d, :e, :n)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("d"), QDateTime::fromString(QLatin1String(DVenda), Qt::ISODate)},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("n"), QString::fromUtf8("Cliente %1").arg(Id)}});
    }
    // One product in two companies, each with its own description.
    void ProdutosNaOrigem() {
        const char* const produtos[][3] = {
            {"1", "P1", "PARAFUSO SEXTAVADO 1/4"}, {"2", "P1", "PARAFUSO DA FILIAL"}, {"1", "P2", "ARRUELA LISA"}};
        for (const auto& p : produtos)
            NaOrigem(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao) values (:e, :p, :d)"),
                     {{QStringLiteral("e"), QLatin1String(p[0])}, {QStringLiteral("p"), QLatin1String(p[1])},
                      {QStringLiteral("d"), QLatin1String(p[2])}});
    }
    // A line: nota, item, product, description, cst, IPI, PIS, COFINS, price.
    void ItemNaOrigem(const char* const (&L)[9]) {
        const auto nulo = [](const char* T) { return T ? QVariant(QString::fromUtf8(T)) : QVariant(); };
        NaOrigem(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, descr_servico, cst, "
                                "cst_ipi, cst_pis, cst_cofins, npreco, acodempresa) values "
                                "(gen_id(notas_items_idgen, 1), :n, :i, :p, :d, :cst, :ipi, :pis, :cofins, :preco, '1')"),
                 {{QStringLiteral("n"), QString::fromLatin1(L[0]).toInt()},
                  {QStringLiteral("i"), QString::fromLatin1(L[1]).toInt()},
                  {QStringLiteral("p"), QLatin1String(L[2])}, {QStringLiteral("d"), nulo(L[3])},
                  {QStringLiteral("cst"), nulo(L[4])}, {QStringLiteral("ipi"), nulo(L[5])},
                  {QStringLiteral("pis"), nulo(L[6])}, {QStringLiteral("cofins"), nulo(L[7])},
                  {QStringLiteral("preco"), L[8] ? QVariant(QString::fromLatin1(L[8]).toDouble()) : QVariant()}});
    }
    // The named trigger on the target's notas, refusing every row it sees:
    // it only lets a copy through while switched off.
    void TriggerQueRecusa(const char* Nome, const char* Momento) {
        Executar(QStringLiteral("create trigger %1 for notas active before %2 as begin "
                                "new.anomecliente = cast(1/0 as varchar(10)); end")
                     .arg(QLatin1String(Nome), QLatin1String(Momento)));
    }
    bool TriggerAtiva(const char* Nome) {
        return Consultar(QStringLiteral("select rdb$trigger_inactive from rdb$triggers where rdb$trigger_name = :n"),
                         {{QStringLiteral("n"), QString::fromLatin1(Nome).toUpper()}})
                   .value(0)
                   .value(0)
                   .toInt() == 0;
    }
};

// The copy record of a note: what is carried equals the source column for
// column; what is not carried has its fixed value. The electronic document
// (signed XML, authorisation, cancellation request and answer) travels byte
// for byte: the issuer must keep it for the legal period.
TEST_F(MigracaoNotasTest, NotaCanceladaCopiadaCampoACampoComSeusXml) {
    NotaNaOrigem(9, "1999-12-31T23:59:59");
    NotaNaOrigem(10, "2023-05-10T14:30:00");
    NotaNaOrigem(11, "2000-01-01T00:00:00", "2");
    // Every column of note 10 gets a value of its own, so a column dropped
    // or swapped on the way shows.
    const QList<fb::Row> colunas = DaOrigem(QStringLiteral(
        "select trim(rf.rdb$field_name), f.rdb$field_type, f.rdb$field_scale, f.rdb$character_length "
        "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where rf.rdb$relation_name = 'NOTAS' and f.rdb$computed_blr is null order by rf.rdb$field_position"));
    QStringList sets;
    fb::ParamValues valores;
    int n = 0;
    for (const fb::Row& c : colunas) {
        const QString nome = c[0].toString().toLower();
        if (nome == u"id" || nome == u"dvenda") continue;
        ++n;
        QVariant v;
        switch (c[1].toInt()) {
            case 7: case 8: case 16:
                v = c[2].toInt() < 0 ? QVariant(n + 0.25) : QVariant(n);
                break;
            case 10: case 27:
                v = n + 0.5;
                break;
            case 12:
                v = QDate(2021, 3, 4).addDays(n);
                break;
            case 35:
                v = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)).addSecs(n * 60);
                break;
            case 261:
                v = QString::fromUtf8("texto %1 ação").arg(n);
                break;
            default:
                v = c[3].toInt() == 1 ? QStringLiteral("T") : QString::number(10 + n % 90);
        }
        sets << QStringLiteral("%1 = :%1").arg(nome);
        valores.Set(nome, v);
    }
    valores.Set(QStringLiteral("id"), 10);
    NaOrigem(QStringLiteral("update notas set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where id = :id"),
             valores);
    // The cancelled NF-e: its XML as the older program stored it (UTF-8
    // bytes, among them 0x81 of "Á" and 0x8D of "Í").
    const QByteArray nfe = QByteArray("<NFe><infNFe Id=\"NFe35230511222333000181550010000012341000012345\">") +
                           QString::fromUtf8("<xNome>JOSÉ D'ÁVILA ÍNDIO & CIA</xNome>").toUtf8() + "</infNFe></NFe>";
    const QByteArray aut = "<protNFe><infProt><nProt>135230000123456</nProt><cStat>100</cStat></infProt></protNFe>";
    const QByteArray pedido = QString::fromUtf8("<evento><xJust>Erro na digitação do valor</xJust></evento>").toUtf8();
    const QByteArray canc = "<retEnvEvento><cStat>135</cStat><nProt>135230000654321</nProt></retEnvEvento>";
    NaOrigem(QString::fromUtf8(
                 "update notas set astatus = 'X', anomecliente = 'José D''Ávila Conceição', "
                 "aobservacao = '  Entregar após as 18h  ', aobs_adicional = '', npercicmsfrete = null, "
                 "nvalorcomissao_corretor = null, base_nao_trib_icms = null, vr_servicos = null, "
                 "chave_acesso = '35230511222333000181550010000012341000012345', num_protocolo = '135230000123456', "
                 "datahora_canc = '2023-05-10 16:00:00', num_protocolo_canc = '135230000654321', "
                 "justificativa_canc = 'Erro na digitação do valor', nfe_xml = :nfe, aut_xml = :aut, "
                 "ped_canc_xml = :pedido, canc_xml = :canc where id = 10"),
             {{QStringLiteral("nfe"), nfe}, {QStringLiteral("aut"), aut},
              {QStringLiteral("pedido"), pedido}, {QStringLiteral("canc"), canc}});

    FMigrador->ImportarNotas();

    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id from notas where id in (9, 10, 11) order by id"))),
              QStringLiteral("10\n11"))
        << "31/12/1999 is outside the window, 01/01/2000 inside";
    // What is not carried, and what it becomes. Every other column of our
    // notas is carried as the source has it.
    const QList<std::pair<const char*, const char*>> fixos = {
        {"aobservacao", "Entregar após as 18h"}, {"aobs_adicional", "<null>"}, {"npercicmsfrete", "0"},
        {"nvalorcomissao_corretor", "0"}, {"vr_servicos", "0"}, {"base_nao_trib_icms", "0"},
        {"selo", "<null>"}, {"pedido_id", "<null>"}, {"form_ini", "<null>"}, {"form_fin", "<null>"},
        {"numero_serie_ecf", "<null>"}, {"is_nf_servico", "F"}, {"nnumero", "0"}, {"num_ecf", "<null>"},
        {"cupom_id", "<null>"}, {"chave_acesso_nferef", "<null>"}, {"selo_fin", "0"}, {"md5", "<null>"},
        {"rz_id", "<null>"}, {"obs_fisco", "<null>"}, {"ccf", "<null>"}, {"gnf", "<null>"}, {"grg", "<null>"},
        {"cdc", "<null>"}, {"vr_base_pis", "0"}, {"vr_base_cofins", "0"}, {"vr_pis", "0"}, {"vr_cofins", "0"},
        {"totalizado", "T"}, {"vr_tot_imp", "0"}, {"uf_embarque", "<null>"}, {"local_embarque", "<null>"},
        {"end_entrega_id", "<null>"}, {"vr_custo_adic", "0"}, {"vr_custo_adic_frete", "0"}, {"vr_ii", "0"},
        {"vr_tot_imp_fed", "0"}, {"vr_tot_imp_est", "0"}, {"vr_tot_imp_mun", "0"}, {"destacar_trib_ibpt", "T"},
        {"local_despacho", "<null>"}, {"ag_marc_preco", "F"}, {"ag_marc_precos", "F"}, {"vr_icms_uf_dest", "0"},
        {"vr_fcp", "0"}, {"num_nf_manual", "<null>"}, {"numero_sessao", "<null>"}, {"placa", "<null>"},
        {"uf_placa", "<null>"}, {"estagio_operacao_vda_cx", "9"}, {"vr_base_fcp", "0"}, {"vr_base_fcp_st", "0"},
        {"vr_base_fcp_st_ret", "0"}, {"vr_fcp_st", "0"}, {"vr_fcp_st_ret", "0"}, {"vr_ipi_devolucao", "0"},
        {"calcula_difal_retorno", "F"}, {"ind_final", "F"}, {"crt", "<null>"}, {"vr_base_fcp_uf_dest", "0"},
        {"vr_fcp_uf_dest", "0"}, {"vr_base_icms_uf_dest", "0"}, {"acodentregador", "<null>"},
        {"ind_intermed", "<null>"}, {"acodintermed", "<null>"}, {"fin_cupom", "1"}, {"vr_ret_pis", "0"},
        {"vr_ret_cofins", "0"}, {"vr_ret_csll", "0"}, {"vr_bc_irrf", "0"}, {"vr_irrf", "0"},
        // Ours only: a new row has none.
        {"anomeintermed", "<null>"}, {"cpf_cnpj_intermed", "<null>"}, {"doc_estrangeiro", "<null>"},
        {"ind_ie", "<null>"}, {"rma_id", "<null>"}, {"vr_base_is", "<null>"}, {"vr_is", "<null>"},
        {"vr_base_ibs_cbs", "<null>"}, {"vr_ibs_uf", "<null>"}, {"vr_ibs_mun", "<null>"}, {"vr_cbs", "<null>"},
        {"vr_nf_tot", "<null>"}, {"rejeicao_cstat", "<null>"}, {"rejeicao_motivo", "<null>"},
        // The older program's XML comes as text; only notes emitted here are kept compressed
        // (their certificate apart), and only protocols stored here on the row.
        {"nfe_xml_z", "<null>"}, {"nfe_xml_cert", "<null>"}, {"aut_xml_t", "<null>"}};
    QSet<QString> naoCopiadas;
    for (const auto& f : fixos) {
        naoCopiadas << QLatin1String(f.first);
        EXPECT_EQ(Linhas(Consultar(QStringLiteral("select %1 from notas where id = 10").arg(QLatin1String(f.first)))),
                  QString::fromUtf8(f.second))
            << f.first;
    }
    QStringList copiadas;
    for (const fb::Row& c : Consultar(QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields "
                                                     "where rdb$relation_name = 'NOTAS' order by rdb$field_position")))
        if (!naoCopiadas.contains(c[0].toString().toLower())) copiadas << c[0].toString().toLower();
    ASSERT_GT(copiadas.size(), 80);
    for (const QString& c : copiadas) {
        const QString sql = QStringLiteral("select %1 from notas where id in (10, 11) order by id").arg(c);
        EXPECT_EQ(Linhas(Consultar(sql)), Linhas(DaOrigem(sql))) << c.toStdString();
    }
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select anomecliente, astatus, num_protocolo, num_protocolo_canc, "
                                              "justificativa_canc, datahora_canc from notas where id = 10"))),
              QString::fromUtf8("José D'Ávila Conceição|X|135230000123456|135230000654321|Erro na digitação do "
                                "valor|2023-05-10 16:00:00"));
    const struct {
        const char* Coluna;
        QByteArray Bytes;
    } xmls[] = {{"nfe_xml", nfe}, {"aut_xml", aut}, {"ped_canc_xml", pedido}, {"canc_xml", canc}};
    for (const auto& x : xmls) {
        const QString sql =
            QStringLiteral("select cast(%1 as blob sub_type binary) from notas where id = 10").arg(QLatin1String(x.Coluna));
        EXPECT_EQ(Consultar(sql).value(0).value(0).toByteArray(), x.Bytes) << x.Coluna;
    }

    EXPECT_EQ(FMigrador->Contagens[ctNotas], 2);
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("NOTAS")});
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando as notas...: desativando as triggers..."),
                                      QStringLiteral("Importando as Notas..."),
                                      QStringLiteral("Importando notas...: reativando as triggers...")}));
}

// No note in the window: the step still runs its course and is recorded,
// and the summary has no line of notes.
TEST_F(MigracaoNotasTest, SemNotasNaJanelaOPassoERegistrado) {
    NotaNaOrigem(8, "1999-12-31T23:59:59");
    FMigrador->ImportarNotas();
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando as notas...: desativando as triggers..."),
                                      QStringLiteral("Importando as Notas..."),
                                      QStringLiteral("Importando notas...: reativando as triggers...")}));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("NOTAS")});
    FMigrador->ExibirTotais();
    EXPECT_EQ(Erros.size(), 1) << Erros.join(u'\n').toStdString();
}

// The lines of the window's notes, each with its product's description when
// it has none of its own and only the tax codes that mean something.
TEST_F(MigracaoNotasTest, ItensComDescricaoDoProdutoECodigosValidos) {
    NotaNaOrigem(19, "1999-12-31T10:00:00");
    NotaNaOrigem(20, "2021-06-01T10:00:00");
    NotaNaOrigem(21, "2021-06-02T10:00:00", "2");
    ProdutosNaOrigem();
    // nota, item, product, description, cst, IPI, PIS, COFINS, price
    const char* const linhas[][9] = {
        {"20", "1", "P1", nullptr, "", nullptr, "04", "10", nullptr},
        {"20", "2", "P2", "   ", "060", "50", "4", "99", "2.5"},
        {"20", "3", "P2", "Serviço d'instalação", "0", "", "", "01", "1"},
        {"20", "4", "SEMCAD", "SEM PRODUTO", "0", "50", "01", "01", "1"},
        {"21", "1", "P1", nullptr, "0", "52", "49", "49", "3"},
        {"19", "1", "P1", nullptr, "0", "50", "01", "01", "1"},
    };
    for (const auto& l : linhas) ItemNaOrigem(l);
    // The target already holds a line of the first note, and a note of its
    // own with a higher id: the first is rewritten, the second holds nothing up.
    Executar(QStringLiteral("insert into notas_items (nota_id, item_id, descr_servico) values (20, 1, 'VELHA')"));
    Executar(QStringLiteral("insert into notas (id, dvenda) values (90000, '2022-01-01')"));
    Executar(QStringLiteral("insert into notas_items (nota_id, item_id, descr_servico) values (90000, 1, 'DO DESTINO')"));

    const QString itens = QStringLiteral("select nota_id, item_id, acodproduto, descr_servico, cst, cst_ipi, cst_pis, "
                                         "cst_cofins, npreco, nqtde, vr_icms_st_ret from notas_items "
                                         "where nota_id < 90000 order by nota_id, item_id");
    FMigrador->ImportarNotasItens();
    EXPECT_EQ(Linhas(Consultar(itens)),
              QString::fromUtf8("20|1|P1|PARAFUSO SEXTAVADO 1/4|<null>|99|04|<null>|0|<null>|0\n"
                                "20|2|P2|ARRUELA LISA|060|50|<null>|99|2.5|<null>|0\n"
                                "20|3|P2|Serviço d'instalação|0|99|<null>|01|1|<null>|0\n"
                                "21|1|P1|PARAFUSO DA FILIAL|0|52|49|49|3|<null>|0"));
    EXPECT_EQ(FMigrador->Contagens[ctItensNotas], 4);
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("NOTAS_ITEMS")});
    EXPECT_EQ(Mensagens, QStringList{QStringLiteral("Importando os Itens das Notas...")}) << "rated every 10 000";
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select descr_servico from notas_items where nota_id = 90000"))),
              QStringLiteral("DO DESTINO"));
}

// A line's net value arrives as the source has it, or 0 like every other
// amount of a line.
TEST_F(MigracaoNotasTest, ItemChegaComSeuValorLiquido) {
    NotaNaOrigem(20, "2021-06-01T10:00:00");
    ProdutosNaOrigem();
    ItemNaOrigem({"20", "1", "P1", nullptr, "0", "50", "01", "01", "12.5"});
    ItemNaOrigem({"20", "2", "P2", nullptr, "0", "50", "01", "01", "3"});
    NaOrigem(QStringLiteral("update notas_items set nvalorliquido = 118.7525 where nota_id = 20 and item_id = 1"));
    FMigrador->ImportarNotasItens();
    EXPECT_EQ(Linhas(Consultar(QStringLiteral(
                  "select item_id, nvalorliquido from notas_items where nota_id = 20 order by item_id"))),
              QStringLiteral("1|118.7525\n2|0"));
}

// A source whose IPI code is not two characters wide gives none at all, and
// a second copy rewrites the same lines.
TEST_F(MigracaoNotasTest, CstIpiDeOutraLarguraNaoPassa) {
    NaOrigem(QStringLiteral("alter table notas_items alter cst_ipi type varchar(3)"));
    NotaNaOrigem(20, "2021-06-01T10:00:00");
    ProdutosNaOrigem();
    ItemNaOrigem({"20", "1", "P1", nullptr, "0", "50", "01", "01", "1"});
    ItemNaOrigem({"20", "2", "P2", nullptr, "0", nullptr, "01", "01", "1"});
    const QString itens = QStringLiteral("select item_id, cst_ipi, cst_pis from notas_items where nota_id = 20 "
                                         "order by item_id");
    FMigrador->ImportarNotasItens();
    EXPECT_EQ(Linhas(Consultar(itens)), QStringLiteral("1|<null>|01\n2|<null>|01"));
    NaOrigem(QStringLiteral("delete from migration"));
    FMigrador->ImportarNotasItens();
    EXPECT_EQ(Linhas(Consultar(itens)), QStringLiteral("1|<null>|01\n2|<null>|01"));
}

TEST_F(MigracaoNotasTest, PagamentosComOCodigoAtualECheques) {
    NotaNaOrigem(29, "1999-05-05T10:00:00");
    NotaNaOrigem(30, "2021-05-05T10:00:00");
    for (const auto& p : {std::tuple{30, "01", 10.5}, std::tuple{30, "11", 20.0}, std::tuple{29, "01", 5.0}})
        NaOrigem(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) "
                                "values (gen_id(notas_pgtos_idgen, 1), :n, :p, :v)"),
                 {{QStringLiteral("n"), std::get<0>(p)}, {QStringLiteral("p"), QLatin1String(std::get<1>(p))},
                  {QStringLiteral("v"), std::get<2>(p)}});
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (500, 30, '06', 99)"));
    FMigrador->ImportarNotasPgtos();
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select nota_id, pgto_id, valor, id = 500 from notas_pgtos "
                                              "where nota_id in (29, 30) order by pgto_id"))),
              QStringLiteral("30|01|10.5|false\n30|06|20|false"))
        << "11 is written as 06, over the target's 06, with a new id";
    EXPECT_EQ(FMigrador->Contagens[ctPagamentosNotas], 2);

    for (const auto& c : {std::tuple{1, 30, "123456", "2021-06-05"}, std::tuple{2, 30, "123457", "2021-07-05"},
                          std::tuple{3, 29, "999999", "1999-06-05"}})
        NaOrigem(QStringLiteral("insert into notas_cheques (id, nota_id, dias, documento, desdobramento, dataemissao, "
                                "datavencimento, valornominal) values (:id, :n, 30, :doc, 'A', '2021-05-05', :venc, 150.75)"),
                 {{QStringLiteral("id"), std::get<0>(c)}, {QStringLiteral("n"), std::get<1>(c)},
                  {QStringLiteral("doc"), QLatin1String(std::get<2>(c))},
                  {QStringLiteral("venc"), QDate::fromString(QLatin1String(std::get<3>(c)), Qt::ISODate)}});
    Mensagens.clear();
    FMigrador->ImportarNotasCheques();
    const QString cheques = QStringLiteral("select id, nota_id, dias, documento, desdobramento, dataemissao, "
                                           "datavencimento, valornominal from notas_cheques where nota_id in (29, 30) "
                                           "order by id");
    EXPECT_EQ(Linhas(Consultar(cheques)),
              QStringLiteral("1|30|30|123456|A|2021-05-05|2021-06-05|150.75\n"
                             "2|30|30|123457|A|2021-05-05|2021-07-05|150.75"));
    EXPECT_EQ(FMigrador->Contagens[ctChequesNotas], 2);
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Importando os Cheques das Notas..."),
                                      QStringLiteral("Importando os Cheques das Notas...: 1/2"),
                                      QStringLiteral("Importando os Cheques das Notas...: 2/2")}));
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("NOTAS_PGTOS"), QStringLiteral("NOTAS_CHEQUES")}));
}

// Observations longer than any cut arrive whole: the target holds any
// length.
TEST_F(MigracaoNotasTest, ObservacoesLongasChegamInteiras) {
    NotaNaOrigem(12, "2021-05-05T10:00:00");
    const QString observacao = QString::fromUtf8("Entrega após as 14h; ").repeated(600).trimmed();
    const QString adicional = QString::fromUtf8("Conforme pedido do Sr. D'Ávila. ").repeated(400).trimmed();
    ASSERT_GT(observacao.size(), 10000);
    ASSERT_GT(adicional.size(), 10000);
    NaOrigem(QStringLiteral("update notas set aobservacao = :o, aobs_adicional = :a where id = 12"),
             {{QStringLiteral("o"), QStringLiteral("  ") + observacao + QStringLiteral("  ")},
              {QStringLiteral("a"), adicional}});
    FMigrador->ImportarNotas();
    const QList<fb::Row> nota = Consultar(QStringLiteral("select aobservacao, aobs_adicional from notas where id = 12"));
    ASSERT_EQ(nota.size(), 1);
    EXPECT_EQ(nota[0][0].toString(), observacao);
    EXPECT_EQ(nota[0][1].toString(), adicional);
}

// A card payment arrives with what the acquirer authorised it by: a return
// of the sale refunds the card through it.
TEST_F(MigracaoNotasTest, PagamentoComCartaoChegaComSuaAutorizacao) {
    NotaNaOrigem(30, "2021-05-05T10:00:00");
    NaOrigem(QString::fromUtf8(
        "insert into notas_pgtos (id, nota_id, pgto_id, valor, nsu, num_aut, rede_adq, nome_cartao, qtd_parc, "
        "dono_cartao, dig_ini_cartao, dig_fin_cartao, data_expiracao, id_vinculacao_vfpe, nsu_vfpe, "
        "num_aut_validador) values (gen_id(notas_pgtos_idgen, 1), 30, '03', 250.4, '000123456', 'A1B2C3', "
        "'CIELO', 'VISA CRÉDITO', 3, 'JOSÉ D''ÁVILA', '411111', '1111', '09/2027', 'VF-9', '778899', "
        "'VAL-5')"));
    NaOrigem(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) "
                            "values (gen_id(notas_pgtos_idgen, 1), 30, '01', 10)"));
    FMigrador->ImportarNotasPgtos();
    const QString cartao = QStringLiteral(
        "select nota_id, pgto_id, valor, nsu, num_aut, rede_adq, nome_cartao, qtd_parc, dono_cartao, "
        "dig_ini_cartao, dig_fin_cartao, data_expiracao, id_vinculacao_vfpe, nsu_vfpe, num_aut_validador "
        "from notas_pgtos where nota_id = 30 order by pgto_id");
    EXPECT_EQ(Linhas(Consultar(cartao)), Linhas(DaOrigem(cartao)));
    EXPECT_TRUE(Linhas(Consultar(cartao)).contains(QString::fromUtf8("|000123456|A1B2C3|CIELO|VISA CRÉDITO|3|")));
}

// Notes arrive without order and receipt; the links come once the orders
// are in, each only where the source shows it inside its window.
TEST_F(MigracaoNotasTest, LigacoesAPedidosECuponsDepoisDasNotas) {
    NotaNaOrigem(49, "1999-12-30T10:00:00");
    for (int id : {50, 51, 52, 53}) NotaNaOrigem(id, "2021-03-01T10:00:00");
    NaOrigem(QStringLiteral("insert into pedidos (id, dataemissao) values (500, '2021-02-01 09:00')"));
    NaOrigem(QStringLiteral("insert into pedidos (id, dataemissao) values (501, '2019-06-01 09:00')"));
    NaOrigem(QStringLiteral("update notas set pedido_id = 500, cupom_id = 7001 where id = 50"));
    NaOrigem(QStringLiteral("update notas set pedido_id = 501 where id = 51"));
    NaOrigem(QStringLiteral("update notas set pedido_id = 0 where id = 52"));
    NaOrigem(QStringLiteral("update notas set pedido_id = 999 where id = 53"));
    NaOrigem(QStringLiteral("update notas set cupom_id = 7002 where id = 49"));
    Executar(QStringLiteral("insert into notas (id, dvenda) values (49, '2021-01-01')"));
    FMigrador->SetDataInicialPedidos(QDate(2020, 1, 1));
    const QString ligacoes =
        QStringLiteral("select id, pedido_id, cupom_id from notas where id between 49 and 53 order by id");

    FMigrador->ImportarNotas();
    EXPECT_EQ(Linhas(Consultar(ligacoes)), QStringLiteral("49|<null>|<null>\n50|<null>|<null>\n51|<null>|<null>\n"
                                                          "52|<null>|<null>\n53|<null>|<null>"));

    // A cancelled link leaves nothing and the target's checks back on.
    TriggerQueRecusa("notas_chk_num_repetido_upd", "update");
    CancelarEm = 1;
    Mensagens.clear();
    EXPECT_THROW(FMigrador->LigarPedidosNotas(), EAbort);
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Ligando os pedidos as notas..."),
                                      QStringLiteral("Ligando os Pedidos as Notas...: 1/1")}));
    EXPECT_TRUE(TriggerAtiva("notas_chk_num_repetido_upd"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select pedido_id from notas where id = 50"))), QStringLiteral("<null>"));
    CancelarEm = -1;
    FMigrador->CancelamentoSolicitado = false;

    Mensagens.clear();
    FMigrador->LigarPedidosNotas();
    FMigrador->LigarCuponsNotas();
    EXPECT_EQ(Linhas(Consultar(ligacoes)), QStringLiteral("49|<null>|<null>\n50|500|7001\n51|<null>|<null>\n"
                                                          "52|<null>|<null>\n53|<null>|<null>"))
        << "only the order of 2021 exists in the window; the 1999 note's receipt is not linked";
    EXPECT_EQ(FMigrador->Contagens[ctNotasLigadasPedidos], 1);
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Ligando os pedidos as notas..."),
                                      QStringLiteral("Ligando os Pedidos as Notas...: 1/1"),
                                      QStringLiteral("Ligando os cupons as notas..."),
                                      QStringLiteral("Ligando os Cupons as Notas...: 1/1")}));
    EXPECT_TRUE(TriggerAtiva("notas_chk_num_repetido_upd"));
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("NOTAS"), QStringLiteral("LIGAR_PEDIDOS_NOTAS"),
                                       QStringLiteral("LIGAR_CUPONS_NOTAS")}));
}

// A refused note or a cancel: nothing of the step stays, the step is not
// recorded, the message names the note, and the target's numbering check
// (off while the notes are copied) is back on.
TEST_F(MigracaoNotasTest, FalhaNasNotasNaoDeixaNadaEReligaAsTriggers) {
    TriggerQueRecusa("notas_chk_num_repetido_ins", "insert");
    NaOrigem(QStringLiteral("alter table notas alter anomecliente type varchar(90)"));
    for (int id : {60, 61, 62}) NotaNaOrigem(id, "2021-04-01T10:00:00");
    const struct {
        const char* Caso;
        const char* Nome61;  // the name of note 61
        int CancelarEm;
        const char* Erro;     // of the exception; empty: the silent abort
        const char* Mensagem;  // the step's last message
    } casos[] = {
        {"recusada", "NOME LONGO DEMAIS PARA A NOTA DO DESTINO QUE SO GUARDA SESSENTA LETRAS NO CAMPO", -1,
         "Migração de NOTAS interrompida no registro 2 (id=61)", ", Nota Id: 61"},
        {"cancelada", "Curto", 2, "", ""},  // a cancel is no error of a note: no "Erro..." line
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        NaOrigem(QStringLiteral("update notas set anomecliente = :n where id = 61"),
                 {{QStringLiteral("n"), QLatin1String(c.Nome61)}});
        Mensagens.clear();
        CancelarEm = c.CancelarEm;
        try {
            FMigrador->ImportarNotas();
            ADD_FAILURE() << "no error";
        } catch (const EAbort&) {
            EXPECT_EQ(*c.Erro, '\0');
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Erro))) << e.Message().toStdString();
        }
        const bool comErro = *c.Mensagem != '\0';
        ASSERT_GE(Mensagens.size(), 2);
        EXPECT_EQ(Mensagens[Mensagens.size() - (comErro ? 2 : 1)],
                  QStringLiteral("Importando notas...: reativando as triggers..."));
        if (comErro) {
            EXPECT_TRUE(Mensagens.last().startsWith(QStringLiteral("Erro...: ")));
            EXPECT_TRUE(Mensagens.last().endsWith(QString::fromUtf8(c.Mensagem))) << Mensagens.last().toStdString();
        }
        EXPECT_EQ(Linhas(Consultar(QStringLiteral("select count(*) from notas where id between 60 and 62"))),
                  QStringLiteral("0"));
        EXPECT_TRUE(Controle().isEmpty());
        EXPECT_TRUE(TriggerAtiva("notas_chk_num_repetido_ins"));
        CancelarEm = -1;
        FMigrador->CancelamentoSolicitado = false;
    }
    FMigrador->ImportarNotas();
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select count(*) from notas where id between 60 and 62"))),
              QStringLiteral("3"));
    EXPECT_TRUE(TriggerAtiva("notas_chk_num_repetido_ins"));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("NOTAS")});
}

}  // namespace tst_uMigracaoNotas_impl
