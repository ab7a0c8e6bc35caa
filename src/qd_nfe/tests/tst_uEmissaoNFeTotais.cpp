// The totals, transport, billing, payments and additional information of a
// stored note.
#include "EmissaoNFeTeste.h"

#include <uAppCore.h>

namespace tst_uEmissaoNFeTotais_impl {

QString Dinheiro(Currency V) { return QString::number(V.ToDouble(), 'f', 2); }

// Each detPag as "tPag indPag vPag", its description, integration, card
// CNPJ, brand and authorisation when set; "|" between them.
QString Pagamentos(const TNFe& NFe) {
    QStringList r;
    for (int i = 0; i < NFe.pag.Count(); ++i) {
        const TpagCollectionItem& p = NFe.pag[i];
        QString s = tPagToStr(p.tPag) + u' ' + indPagToStr(p.indPag) + u' ' + Dinheiro(p.vPag);
        if (!p.xPag.isEmpty()) s += u' ' + p.xPag;
        if (p.tpIntegra != TtpIntegra::Nenhum) s += QStringLiteral(" integra ") + tpIntegraToStr(p.tpIntegra);
        if (!p.CNPJ.isEmpty()) s += QStringLiteral(" CNPJ ") + p.CNPJ;
        if (p.tBand != TtBand::Nenhum) s += QStringLiteral(" bandeira ") + tBandToStr(p.tBand);
        if (!p.cAut.isEmpty()) s += QStringLiteral(" aut ") + p.cAut;
        r << s;
    }
    return r.join(u'|');
}

QString Duplicatas(const TNFe& NFe) {
    QStringList r;
    for (int i = 0; i < NFe.cobr.dup.Count(); ++i) r << NFe.cobr.dup[i].nDup + u' ' + Dinheiro(NFe.cobr.dup[i].vDup);
    return r.join(u'|');
}

}  // namespace tst_uEmissaoNFeTotais_impl

using tst_uEmissaoNFeTotais_impl::Dinheiro;
using tst_uEmissaoNFeTotais_impl::Duplicatas;
using tst_uEmissaoNFeTotais_impl::Pagamentos;

class TEmissaoNFeTotaisTest : public TEmissaoNFeTeste {
protected:
    TEmissaoNFeTotaisTest() {
        NovoMeio(QStringLiteral("00"), QStringLiteral("DINHEIRO"), QStringLiteral("01"));
        NovoMeio(QStringLiteral("80"), QStringLiteral("TROCO"), QStringLiteral("01"), 2);
        NovoMeio(QStringLiteral("05"), QStringLiteral("CREDIARIO"), QStringLiteral("05"), 0);
        NovoMeio(QStringLiteral("02"), QStringLiteral("CHEQUE"), QStringLiteral("02"), 0);
        NovoMeio(QStringLiteral("03"), QStringLiteral("CARTAO TEF"), QStringLiteral("03"), 0, QStringLiteral("T"));
        NovoMeio(QStringLiteral("20"), QStringLiteral("PIX"), QStringLiteral("20"), 4);
        NovoMeio(QStringLiteral("09"), QStringLiteral("VALE"), QString(), 4);
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (1, '01')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (2, '02')"));
    }
    void NovoTitulo(int Id, const QDate& Vencimento, double Valor) {
        NovaLinha(QStringLiteral("contasreceber"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("venda_id"), NotaID},
                   {QStringLiteral("cliente_id"), 1},
                   {QStringLiteral("data_vencto"), Vencimento},
                   {QStringLiteral("valor_nominal"), Valor}},
                  {});
    }
    void NovoCheque(int Id, const QDate& Vencimento, double Valor) {
        NovaLinha(QStringLiteral("notas_cheques"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("nota_id"), NotaID},
                   {QStringLiteral("datavencimento"), Vencimento},
                   {QStringLiteral("valornominal"), Valor}},
                  {});
    }
    void NovoAdquirente(const QString& CNPJ) {
        NovoCliente(90, QStringLiteral("REDE CARTOES"),
                    {{QStringLiteral("aapelido"), QStringLiteral("REDE")},
                     {QStringLiteral("tipo_cadastro"), QStringLiteral("A")},
                     {QStringLiteral("acgc"), CNPJ}});
    }
};

TEST_F(TEmissaoNFeTotaisTest, PaymentsAndBillingFollowTheNotesMeansAndTitles) {
    const QDate venda(2026, 12, 13);
    const struct {
        const char* Caso;
        QVariantMap Nota;
        std::function<void()> Preparar;
        bool PedidoComServico;
        QString Pagamentos;
        QString Duplicatas;
        Currency Troco;
    } casos[] = {
        {"pedido com serviço",
         {{QStringLiteral("pedido_id"), 7}},
         [&] {
             NovoPgto(1, QStringLiteral("05"), 100);
             NovoTitulo(1, venda.addMonths(1), 100);
         },
         true,
         QStringLiteral("99 0 100.00 Outros"),
         QString(),
         0},
        {"devolução sem pagamentos",
         {{QStringLiteral("fin_nfe"), QStringLiteral("4")}, {QStringLiteral("tipo_nota_id"), 2}},
         [&] {},
         false,
         QStringLiteral("90  0.00"),
         QString(),
         0},
        {"remessa sem pagamentos",
         {{QStringLiteral("tipo_nota_id"), 2}},
         [&] {},
         false,
         QStringLiteral("99 0 100.00 Outros"),
         QString(),
         0},
        {"venda sem pagamentos", {{QStringLiteral("tipo_nota_id"), 1}}, [&] {}, false, QString(), QString(), 0},
        {"um título no dia da venda",
         {},
         [&] {
             NovoPgto(1, QStringLiteral("05"), 100);
             NovoTitulo(1, venda, 100);
         },
         false,
         QStringLiteral("05 0 100.00"),
         QStringLiteral("001 100.00"),
         0},
        {"dois títulos",
         {},
         [&] {
             NovoPgto(1, QStringLiteral("05"), 100);
             NovoTitulo(1, venda.addMonths(2), 40);
             NovoTitulo(2, venda.addMonths(1), 60);
         },
         false,
         QStringLiteral("05 1 100.00"),
         QStringLiteral("001 60.00|002 40.00"),
         0},
        {"cheques sem títulos",
         {},
         [&] {
             NovoPgto(1, QStringLiteral("02"), 100);
             NovoCheque(1, venda.addMonths(1), 70);
             NovoCheque(2, venda.addMonths(2), 0);
             NovoCheque(3, venda.addMonths(3), 30);
         },
         false,
         QStringLiteral("02 1 100.00"),
         QStringLiteral("001 70.00|002 30.00"),
         0},
        {"troco",
         {},
         [&] {
             NovoPgto(1, QStringLiteral("00"), 105);
             NovoPgto(2, QStringLiteral("80"), 5);
         },
         false,
         QStringLiteral("01 0 105.00"),
         QString(),
         5},
        {"PIX",
         {},
         [&] {
             NovoPgto(1, QStringLiteral("20"), 100,
                      {{QStringLiteral("num_aut"), QStringLiteral("E123")},
                       {QStringLiteral("nome_cartao"), QStringLiteral("ELO")}});
         },
         false,
         QStringLiteral("20 0 100.00 bandeira 06 aut E123"),
         QString(),
         0},
        {"cartão TEF",
         {},
         [&] {
             NovoAdquirente(QStringLiteral("11444777000161"));
             NovoPgto(1, QStringLiteral("03"), 100,
                      {{QStringLiteral("rede_adq"), QStringLiteral("REDE")},
                       {QStringLiteral("num_aut"), QStringLiteral("A1")},
                       {QStringLiteral("nome_cartao"), QStringLiteral("Bandeira Nova")}});
         },
         false,
         QStringLiteral("03 1 100.00 integra 1 CNPJ 11444777000161 bandeira 99 aut A1"),
         QString(),
         0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        for (const char* tabela : {"notas", "notas_items", "notas_pgtos", "notas_cheques", "contasreceber", "cliente"})
            Executar(QStringLiteral("delete from ") + QLatin1String(tabela) +
                     (QLatin1String(tabela) == QLatin1String("cliente") ? QStringLiteral(" where acodcliente = 90")
                                                                        : QString()));
        QVariantMap nota = c.Nota;
        nota.insert(QStringLiteral("valor_contabil"), 100);
        NovaNota(nota);
        NovoItem(1);
        c.Preparar();
        auto e = Abrir();
        e->PedidoPossuiServico = [&c](const QVariant& Pedido) { return c.PedidoComServico && Pedido.toInt() == 7; };
        PreencherNFe(e->NFe, e->Fontes(*Cfg));
        EXPECT_EQ(Pagamentos(e->NFe), c.Pagamentos);
        EXPECT_EQ(Duplicatas(e->NFe), c.Duplicatas);
        EXPECT_EQ(e->NFe.pag.vTroco, c.Troco);
        EXPECT_EQ(e->NFe.cobr.fat.vLiq, c.Duplicatas.isEmpty() ? Currency() : Currency(100));
    }
}

TEST_F(TEmissaoNFeTotaisTest, BadPaymentsAndCarriersStopWithTheirMessage) {
    NovoFornecedor(30, QStringLiteral("TRANSPORTES RAPIDOS"), {{QStringLiteral("atipocadastro"), QStringLiteral("T")}});
    const struct {
        const char* Caso;
        QVariantMap Nota;
        std::function<void()> Preparar;
        QString Mensagem;
    } casos[] = {
        {"meio sem código da NF-e",
         {},
         [&] { NovoPgto(1, QStringLiteral("09"), 100); },
         QStringLiteral("Não informada a forma de pagamento(NFe) no cadastro da forma de pagamento (09-VALE).\r\n"
                        "Por favor, acesse o cadastro de formas de pagamento e selecione a forma de pagamento "
                        "(NFe/NFCe) correspondente")},
        {"credenciadora desconhecida",
         {},
         [&] {
             NovoPgto(1, QStringLiteral("03"), 100, {{QStringLiteral("rede_adq"), QStringLiteral("NINGUEM")}});
         },
         QStringLiteral("O credenciadora do cartão (cad. de adm. de cartões) não foi localizado pelo codinome NINGUEM. "
                        "Verifique e tente novamente")},
        {"credenciadora sem CNPJ",
         {},
         [&] {
             NovoAdquirente(QString());
             NovoPgto(1, QStringLiteral("03"), 100, {{QStringLiteral("rede_adq"), QStringLiteral("REDE")}});
         },
         QStringLiteral("O CNPJ da administradora do cartão (90-REDE CARTOES) não foi informado. Forma de pagamento: "
                        "03-CARTAO TEF")},
        {"transportadora sem frete",
         {{QStringLiteral("transportador_id"), 30}},
         [&] {},
         QStringLiteral("Transportadora informada para modalidade de frete 9.Sem Frete")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas_pgtos"));
        Executar(QStringLiteral("delete from cliente where acodcliente = 90"));
        NovaNota(c.Nota);
        NovoItem(1);
        c.Preparar();
        auto e = Abrir();
        EXPECT_EQ(Erro<Exception>([&] { PreencherNFe(e->NFe, e->Fontes(*Cfg)); }), c.Mensagem);
    }
}

TEST_F(TEmissaoNFeTotaisTest, ICMSTotalsFollowTheIssuersRegimeAndIndustryStatus) {
    const struct {
        const char* Caso;
        const char* Empresa;
        const char* Parametros;
        QString Esperado;  // vIPI vOutro vPIS vCOFINS vDesc vTotTrib vProd
    } casos[] = {
        {"comércio", "crt = '3', equiparada_industria = 'F'", "metodo_lei_transp = 'N'",
         QStringLiteral("0.00 15.00 1.65 7.60 5.00 0.00 100.00")},
        {"indústria", "crt = '3', equiparada_industria = 'T'", "metodo_lei_transp = 'N'",
         QStringLiteral("10.00 5.00 1.65 7.60 5.00 0.00 100.00")},
        {"Simples Nacional", "crt = '1', equiparada_industria = 'F'", "metodo_lei_transp = 'N'",
         QStringLiteral("0.00 15.00 0.00 0.00 5.00 0.00 100.00")},
        {"lei da transparência", "crt = '3', equiparada_industria = 'F'", "metodo_lei_transp = 'C'",
         QStringLiteral("0.00 15.00 1.65 7.60 5.00 30.00 100.00")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("update cademp set ") + QLatin1String(c.Empresa) +
                 QStringLiteral(" where acodemp = '1'"));
        Parametro(QString::fromLatin1(c.Parametros));
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("delete from notas_items"));
        NovaNota({{QStringLiteral("valor_ipi"), 10},
                  {QStringLiteral("outras_despesas"), 5},
                  {QStringLiteral("nvalordesc"), 3},
                  {QStringLiteral("ntotdescit"), 2},
                  {QStringLiteral("valor_contabil"), 120},
                  {QStringLiteral("vr_tot_imp"), 30},
                  {QStringLiteral("tipo_nota_id"), 1}});
        NovoItem(1, {{QStringLiteral("cst"), QStringLiteral("040")}});
        auto e = Emitir();
        const TICMSTot& t = e->NFe.total.ICMSTot;
        EXPECT_EQ(QStringList({Dinheiro(t.vIPI), Dinheiro(t.vOutro), Dinheiro(t.vPIS), Dinheiro(t.vCOFINS),
                               Dinheiro(t.vDesc), Dinheiro(t.vTotTrib), Dinheiro(t.vProd)})
                      .join(u' '),
                  c.Esperado);
        EXPECT_EQ(t.vNF, Currency(120));
    }
}

TEST_F(TEmissaoNFeTotaisTest, FiscalInformationEndsWithTheFCPTotals) {
    const struct {
        double FCP, FCPST;
        QString Esperado;
    } casos[] = {
        {2, 0, QStringLiteral("OBS DO FISCO\r\nTotal do FCP = 2,00  /\r\n")},
        {0, 1.5, QStringLiteral("OBS DO FISCO\r\nTotal do FCP ST = 1,50\r\n")},
        {1234.5, 1.5, QStringLiteral("OBS DO FISCO\r\nTotal do FCP = 1.234,50  /  Total do FCP ST = 1,50\r\n")},
        {0, 0, QStringLiteral("OBS DO FISCO\r\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado.toStdString());
        Executar(QStringLiteral("delete from notas"));
        NovaNota({{QStringLiteral("obs_fisco"), QStringLiteral("OBS DO FISCO")},
                  {QStringLiteral("vr_fcp"), c.FCP},
                  {QStringLiteral("vr_fcp_st"), c.FCPST},
                  {QStringLiteral("tipo_nota_id"), 1}});
        auto e = Emitir();
        EXPECT_EQ(e->NFe.infAdic.infAdFisco, c.Esperado);
    }
}

TEST_F(TEmissaoNFeTotaisTest, CarrierAndVolumesFillTheTransportGroup) {
    NovoFornecedor(30, QStringLiteral("TRANSPORTES RAPIDOS"),
                   {{QStringLiteral("atipocadastro"), QStringLiteral("T")},
                    {QStringLiteral("atipo"), QStringLiteral("J")},
                    {QStringLiteral("acgc"), QStringLiteral("55666777000181")},
                    {QStringLiteral("auf"), QStringLiteral("SP")}});
    NovaNota({{QStringLiteral("frete"), QStringLiteral("0")},
              {QStringLiteral("transportador_id"), 30},
              {QStringLiteral("placa"), QStringLiteral("ABC1D23")},
              {QStringLiteral("volumes"), 3},
              {QStringLiteral("npeso_bruto"), 45},
              {QStringLiteral("tipo_nota_id"), 1}});
    NovoItem(1);
    auto e = Emitir();
    const TTransp& t = e->NFe.transp;
    EXPECT_EQ(t.modFrete, TmodFrete::c0);
    EXPECT_EQ(t.transporta.CNPJCPF, QStringLiteral("55666777000181"));
    EXPECT_EQ(t.transporta.xNome, QStringLiteral("TRANSPORTES RAPIDOS"));
    EXPECT_EQ(t.veicTransp.placa, QStringLiteral("ABC1D23"));
    ASSERT_EQ(t.vol.Count(), 1);
    EXPECT_EQ(t.vol[0].qVol, 3);
    EXPECT_EQ(t.vol[0].pesoB, Currency(45));
    EXPECT_EQ(t.vol[0].pesoL, Currency());
}

TEST_F(TEmissaoNFeTotaisTest, FiscalAndTaxpayerTextsCarryCreditInterstateShareAndIBPT) {
    Executar(QStringLiteral("update cademp set crt = '1' where acodemp = '1'"));
    Parametro(QStringLiteral("aliq_cred_sn = 2.5, fat_12_meses = 400000, lim_isencao_sn = 360000, tabela_ibpt_id = 1"));
    Executar(
        QStringLiteral("insert into tabela_ibptax (id, dt_vigencia_ini, dt_vigencia_fin, chave, fonte) values "
                       "(1, current_date - 1, current_date + 1, 'ABC123', 'IBPT')"));
    const struct {
        const char* Caso;
        double TotImp;
        QString Cpl;
    } casos[] = {
        {"com tributos", 30, QStringLiteral("Trib aprox R$: 20,00 Fed, 8,00 Est e 2,00 Mun Fonte: IBPT ABC123\r\nOBS")},
        {"sem tributos", 0, QStringLiteral("\r\nOBS")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("delete from notas_items"));
        NovaNota({{QStringLiteral("obs_fisco"), QStringLiteral("FISCO")},
                  {QStringLiteral("aobservacao"), QStringLiteral("OBS")},
                  {QStringLiteral("destacar_trib_ibpt"), QStringLiteral("T")},
                  {QStringLiteral("vr_tot_imp"), c.TotImp},
                  {QStringLiteral("vr_tot_imp_fed"), 20},
                  {QStringLiteral("vr_tot_imp_est"), 8},
                  {QStringLiteral("vr_tot_imp_mun"), 2},
                  {QStringLiteral("valor_contabil"), 100},
                  {QStringLiteral("tipo_nota_id"), 1}});
        NovoItem(1, {{QStringLiteral("cst"), QStringLiteral("041")}});
        auto e = Emitir();
        EXPECT_EQ(e->NFe.infAdic.infAdFisco,
                  QStringLiteral("FISCO\r\nPERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ 2,50 "
                                 "CORRESPONDENTE A ALÍQUOTA DE 2,50%, NOS TERMOS DO ART. 23 DA LC 123\r\n"));
        EXPECT_EQ(e->NFe.infAdic.infCpl, c.Cpl);
    }
}

TEST_F(TEmissaoNFeTotaisTest, InterstateSaleToAConsumerTellsTheShareOfTheDifference) {
    Executar(QStringLiteral("update or insert into regioes (auf, acoduf) values ('RJ', '33') matching (auf)"));
    NovaNota({{QStringLiteral("cfop"), QStringLiteral("6102")},
              {QStringLiteral("auf"), QStringLiteral("RJ")},
              {QStringLiteral("vr_icms_uf_dest"), 7.5},
              {QStringLiteral("vr_fcp_uf_dest"), 2},
              {QStringLiteral("tipo_nota_id"), 1}});
    auto e = Emitir();
    EXPECT_EQ(e->NFe.infAdic.infAdFisco,
              QStringLiteral("\r\nPARTILHA DO ICMS DIF ALIQ CONF CONV 236/21: DEST R$ 7,50; ORIG: R$ 0,00\r\n"
                             "VALOR DESTINADO AO FUNDO DE COMBATE À POBREZA: R$ 2,00\r\n"));
}

TEST_F(TEmissaoNFeTotaisTest, CardOfAnIntermediatedSaleTakesTheIntermediarysCNPJ) {
    NovoFornecedor(40, QStringLiteral("  MARKETPLACE SA  "),
                   {{QStringLiteral("acgc"), QStringLiteral("11.444.777/0001-61")}});
    NovoAdquirente(QStringLiteral("99888777000100"));
    NovaNota({{QStringLiteral("ind_pres"), QStringLiteral("2")},
              {QStringLiteral("ind_intermed"), QStringLiteral("1")},
              {QStringLiteral("acodintermed"), 40},
              {QStringLiteral("valor_contabil"), 100}});
    NovoItem(1);
    NovoPgto(1, QStringLiteral("03"), 100, {{QStringLiteral("rede_adq"), QStringLiteral("REDE")}});
    auto e = Emitir();
    EXPECT_EQ(e->NFe.infIntermed.CNPJ, QStringLiteral("11444777000161"));
    EXPECT_EQ(e->NFe.infIntermed.idCadIntTran, QStringLiteral("MARKETPLACE SA"));
    ASSERT_EQ(e->NFe.pag.Count(), 1);
    EXPECT_EQ(e->NFe.pag[0].CNPJ, QStringLiteral("11444777000161"));
}

// The groups by the issuer's regime and the note's own date (not the day it
// is sent): normal-regime issuers from 2026 (in homologation before too), the
// Simples Nacional and the MEI from 2027, in either environment.
TEST_F(TEmissaoNFeTotaisTest, TaxReformGroupsFollowTheIssuersRegimeAndTheNotesDate) {
    Parametro(QStringLiteral("app_config = 'fiscal.enviar_tags_reforma_tributaria=True'"));
    const struct {
        const char* Crt;
        int Ambiente;
        QDate Data;
        bool Reforma;
    } casos[] = {{"3", 1, QDate(2026, 12, 18), true},  {"3", 1, QDate(2025, 12, 18), false},
                 {"3", 2, QDate(2025, 12, 18), true},  {"1", 1, QDate(2026, 12, 18), false},
                 {"2", 1, QDate(2026, 12, 18), false}, {"4", 2, QDate(2026, 12, 18), false},
                 {"1", 1, QDate(2027, 1, 4), true},    {"4", 2, QDate(2027, 1, 4), true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("CRT %1, ambiente %2, %3")
                         .arg(QLatin1String(c.Crt))
                         .arg(c.Ambiente)
                         .arg(c.Data.toString(Qt::ISODate))
                         .toStdString());
        Executar(QStringLiteral("update cademp set crt = :c where acodemp = '1'"),
                 {{QStringLiteral("c"), QLatin1String(c.Crt)}});
        Parametro(QStringLiteral("ambiente = :a"), {{QStringLiteral("a"), c.Ambiente}});
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("delete from notas_items"));
        NovaNota({{QStringLiteral("dvenda"), QDateTime(c.Data, QTime(10, 30))},
                  {QStringLiteral("vr_base_ibs_cbs"), 100},
                  {QStringLiteral("vr_cbs"), 0.9},
                  {QStringLiteral("vr_nf_tot"), 100},
                  {QStringLiteral("tipo_nota_id"), 1}});
        // ICMS exempt: a situation both regimes know.
        NovoItem(1, {{QStringLiteral("cst"), QStringLiteral("041")},
                     {QStringLiteral("cst_ibs_cbs"), QStringLiteral("000")},
                     {QStringLiteral("class_trib_ibs_cbs"), QStringLiteral("000001")},
                     {QStringLiteral("vr_base_ibs_cbs"), 100},
                     {QStringLiteral("vr_cbs"), 0.9}});
        auto e = Emitir();
        EXPECT_EQ(e->NFe.det[0].imposto.IBSCBS.CST, c.Reforma ? TCSTIBSCBS::c000 : TCSTIBSCBS::Nenhum);
        EXPECT_EQ(e->NFe.total.IBSCBSTot.gCBS.vCBS, c.Reforma ? Currency(0.9) : Currency());
    }
}

TEST_F(TEmissaoNFeTotaisTest, TaxReformGroupsFollowTheApplicationSetting) {
    const struct {
        const char* Configuracao;
        bool Reforma;
    } casos[] = {{"fiscal.enviar_tags_reforma_tributaria=True", true},
                 {"fiscal.enviar_tags_reforma_tributaria=False", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Configuracao);
        Parametro(QStringLiteral("app_config = :c"), {{QStringLiteral("c"), QString::fromLatin1(c.Configuracao)}});
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("delete from notas_items"));
        NovaNota({{QStringLiteral("vr_base_ibs_cbs"), 100},
                  {QStringLiteral("vr_ibs_uf"), 0.1},
                  {QStringLiteral("vr_ibs_mun"), 0.05},
                  {QStringLiteral("vr_cbs"), 0.9},
                  {QStringLiteral("vr_nf_tot"), 100},
                  {QStringLiteral("tipo_nota_id"), 1}});
        NovoItem(1, {{QStringLiteral("cst_ibs_cbs"), QStringLiteral("000")},
                     {QStringLiteral("class_trib_ibs_cbs"), QStringLiteral("000001")},
                     {QStringLiteral("vr_base_ibs_cbs"), 100},
                     {QStringLiteral("vr_ibs_uf"), 0.1},
                     {QStringLiteral("vr_ibs_mun"), 0.05},
                     {QStringLiteral("vr_cbs"), 0.9}});
        auto e = Emitir();
        const TDetCollectionItem& det = e->NFe.det[0];
        EXPECT_EQ(det.imposto.IBSCBS.CST, c.Reforma ? TCSTIBSCBS::c000 : TCSTIBSCBS::Nenhum);
        EXPECT_EQ(det.imposto.IBSCBS.gIBSCBS.vIBS, c.Reforma ? Currency(0.15) : Currency());
        // The item's value in 2026 (NT 2025.002-RTC, VB01-10): the goods less the
        // discount; its own PIS and COFINS are in the price, IBS and CBS not yet charged.
        EXPECT_EQ(det.vItem, c.Reforma ? Currency(100) : Currency());
        EXPECT_EQ(e->NFe.total.IBSCBSTot.gIBS.vIBS, c.Reforma ? Currency(0.15) : Currency());
        EXPECT_EQ(e->NFe.total.vNFTot, c.Reforma ? Currency(100) : Currency());
    }
}
