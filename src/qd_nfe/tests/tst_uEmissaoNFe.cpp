// A stored sale note filled into the model, rendered by the NF-e writer and
// checked against the official schema; the identification, parties and
// references it carries; and the messages of bad stored values.
#include "ControladorTeste.h"
#include "EmissaoNFeTeste.h"

#include <KitNFe.XmlWriter.h>
#include <uAppCore.h>

namespace tst_uEmissaoNFe_impl {

// The writer's document signed with placeholders of the right form: the
// schema checks the signature's structure, not its cryptography.
QString Renderizar(TNFe& NFe) {
    NFe.infNFe.versao = 4.00;
    NFe.Signature.DigestValue = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    NFe.Signature.SignatureValue = QString(344, u'A');
    NFe.Signature.X509Certificate = QStringLiteral("MIIB") + QString(120, u'A');
    TNFeXmlWriter writer(NFe);
    writer.Opcoes().ModoTagAssinatura = 0;
    writer.GerarDocumentoXml();
    return QString::fromUtf8(writer.Documento().Xml());
}

}  // namespace tst_uEmissaoNFe_impl

using tst_uEmissaoNFe_impl::Renderizar;

class TEmissaoNFeValidacaoTest : public TEmissaoNFeTeste {
protected:
    // Two lines (one with FCP and a batch), a reference to an earlier NF-e, a
    // cash payment with change and a card paid by a non-integrated terminal.
    void NotaDeVenda() {
        NovaNota({{QStringLiteral("base_icms_normal"), 300},
                  {QStringLiteral("vr_icms_normal"), 54},
                  {QStringLiteral("vr_fcp"), 2},
                  {QStringLiteral("valor_contabil"), 300},
                  {QStringLiteral("dentsaid"), QDateTime(QDate(2026, 12, 13), QTime(14, 0))},
                  {QStringLiteral("aobservacao"), QStringLiteral("PEDIDO 4711")},
                  {QStringLiteral("obs_fisco"), QStringLiteral("ICMS CONFORME RICMS")}});
        NovoItem(1);
        NovoItem(2, {{QStringLiteral("nqtde"), 4},
                     {QStringLiteral("nsubtotal"), 200},
                     {QStringLiteral("nvalorliquido"), 200},
                     {QStringLiteral("vr_base_icms"), 200},
                     {QStringLiteral("vr_icms"), 36},
                     {QStringLiteral("vr_base_fcp"), 200},
                     {QStringLiteral("perc_fcp"), 1},
                     {QStringLiteral("vr_fcp"), 2},
                     {QStringLiteral("vr_base_pis"), 200},
                     {QStringLiteral("vr_pis"), 3.3},
                     {QStringLiteral("vr_base_cofins"), 200},
                     {QStringLiteral("vr_cofins"), 15.2}});
        NovaLinha(QStringLiteral("notas_ref"),
                  {{QStringLiteral("ref_id"), 1},
                   {QStringLiteral("nota_id"), NotaID},
                   {QStringLiteral("tipo"), QStringLiteral("NFe")},
                   {QStringLiteral("chave_acesso"), QStringLiteral("35261211222333000181550010000012301000012345")}},
                  {});
        NovoMeio(QStringLiteral("00"), QStringLiteral("DINHEIRO"), QStringLiteral("01"));
        NovoMeio(QStringLiteral("80"), QStringLiteral("TROCO"), QStringLiteral("01"), 2);
        NovoMeio(QStringLiteral("03"), QStringLiteral("CARTAO DE CREDITO"), QStringLiteral("03"), 4);
        NovoPgto(1, QStringLiteral("00"), 105);
        NovoPgto(2, QStringLiteral("80"), 5);
        NovoPgto(3, QStringLiteral("03"), 200,
                 {{QStringLiteral("num_aut"), QStringLiteral("AUT123")},
                  {QStringLiteral("nome_cartao"), QStringLiteral("Visa")}});
    }
};

TEST_F(TEmissaoNFeValidacaoTest, StoredSaleNoteRendersToAValidDocument) {
    NotaDeVenda();
    auto e = Emitir();
    const QString xml = Renderizar(e->NFe);
    EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("nfe_v4.00.xsd")));

    const TNFe& n = e->NFe;
    EXPECT_EQ(n.ide.cUF, 35);
    EXPECT_EQ(n.ide.nNF, 1234);
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhSaiEnt>2026-12-13T14:00:00-03:00</dhSaiEnt>")));
    EXPECT_EQ(n.ide.natOp, QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"));
    ASSERT_EQ(n.ide.NFref.Count(), 1);
    EXPECT_EQ(n.ide.NFref[0].refNFe, QStringLiteral("35261211222333000181550010000012301000012345"));
    EXPECT_EQ(n.Emit.enderEmit.fone, QStringLiteral("1133334444"));
    EXPECT_EQ(n.dest.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(n.dest.email, QStringLiteral("maria@exemplo.com.br"));
    EXPECT_EQ(n.det[0].infAdProd, QStringLiteral("M6 ZINCADO"));
    EXPECT_EQ(n.total.ICMSTot.vProd, Currency(300));
    EXPECT_EQ(n.total.ICMSTot.vPIS, Currency(4.95));
    ASSERT_EQ(n.pag.Count(), 2);
    EXPECT_EQ(n.pag.vTroco, Currency(5));
    EXPECT_EQ(n.pag[1].tBand, TtBand::c01);
    EXPECT_EQ(n.pag[1].tpIntegra, TtpIntegra::c2);
}

class TEmissaoNFeIdentificacaoTest : public TEmissaoNFeTeste {};

TEST_F(TEmissaoNFeIdentificacaoTest, ReferencesOfEachKindFillTheirGroup) {
    NovaNota();
    NovoItem(1);
    const struct {
        const char* Tipo;
        QVariantMap Colunas;
    } refs[] = {
        {"NF",
         {{QStringLiteral("uf"), QStringLiteral("SP")},
          {QStringLiteral("aamm"), QStringLiteral("2611")},
          {QStringLiteral("cnpj"), QStringLiteral("11222333000181")},
          {QStringLiteral("modelo"), QStringLiteral("01")},
          {QStringLiteral("serie"), QStringLiteral("2")},
          {QStringLiteral("documento"), QStringLiteral("77")}}},
        {"nfp",
         {{QStringLiteral("uf"), QStringLiteral("SP")},
          {QStringLiteral("aamm"), QStringLiteral("2610")},
          {QStringLiteral("cpf"), QStringLiteral("12345678909")},
          {QStringLiteral("ie"), QStringLiteral("ISENTO")},
          {QStringLiteral("modelo"), QStringLiteral("04")},
          {QStringLiteral("serie"), QStringLiteral("0")},
          {QStringLiteral("documento"), QStringLiteral("15")}}},
        {"CTE", {{QStringLiteral("chave_acesso"), QStringLiteral("35261211222333000181570010000000011000000015")}}},
        {"ECF",
         {{QStringLiteral("modelo"), QStringLiteral("2")},
          {QStringLiteral("num_ecf"), QStringLiteral("3")},
          {QStringLiteral("num_coo"), QStringLiteral("456")}}},
        {"XYZ", {}},
    };
    int id = 0;
    for (const auto& r : refs)
        NovaLinha(QStringLiteral("notas_ref"),
                  {{QStringLiteral("ref_id"), ++id},
                   {QStringLiteral("nota_id"), NotaID},
                   {QStringLiteral("tipo"), QString::fromLatin1(r.Tipo)}},
                  r.Colunas);
    auto e = Emitir();
    const TNFrefCollection& nfref = e->NFe.ide.NFref;
    ASSERT_EQ(nfref.Count(), 5);
    const TRefNF& nf = nfref[0].refNF;
    EXPECT_EQ(
        QStringLiteral("%1|%2|%3|%4|%5|%6").arg(nf.cUF).arg(nf.AAMM, nf.CNPJ).arg(nf.mod).arg(nf.serie).arg(nf.nNF),
        QStringLiteral("35|2611|11222333000181|1|2|77"));
    const TRefNFP& nfp = nfref[1].refNFP;
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5").arg(nfp.cUF).arg(nfp.CNPJCPF, nfp.IE, nfp.mod).arg(nfp.nNF),
              QStringLiteral("35|12345678909|ISENTO|04|15"));
    EXPECT_EQ(nfref[2].refCTe, QStringLiteral("35261211222333000181570010000000011000000015"));
    EXPECT_EQ(nfref[3].refECF.mod, TmodECF::c2C);  // the stored number is the ordinal
    EXPECT_EQ(nfref[3].refECF.nCOO, QStringLiteral("456"));
    const TNFrefCollectionItem& vazio = nfref[4];
    EXPECT_TRUE(vazio.refNFe.isEmpty() && vazio.refCTe.isEmpty() && vazio.refNF.nNF == 0 && vazio.refNFP.nNF == 0);
}

TEST_F(TEmissaoNFeIdentificacaoTest, ContingencyAndSubstituteRegistrationFollowModelAndCFOP) {
    Executar(QStringLiteral("update regioes set ie_st = '123456789012' where auf = 'SP'"));
    Parametro(QStringLiteral("modo_emissao_nfe = 5, frase_conting = 'SEFAZ FORA DO AR', dh_cont = '2026-12-13 09:00'"));
    const struct {
        const char* Modelo;
        const char* CFOP;
        bool Contingencia;
        const char* IEST;
    } casos[] = {
        {"55", "6102", true, "123456789012"},
        {"55", "5102", true, ""},
        {"65", "5102", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Modelo) + " " + c.CFOP);
        Executar(QStringLiteral("delete from notas"));
        NovaNota({{QStringLiteral("modelo"), QString::fromLatin1(c.Modelo)},
                  {QStringLiteral("cfop"), QString::fromLatin1(c.CFOP)}});
        auto e = Abrir();
        PreencherIdentificacao(e->NFe, e->Fontes(*Cfg), e->Somas);
        EXPECT_EQ(e->NFe.ide.tpEmis, teSVCAN);
        EXPECT_EQ(e->NFe.ide.xJust, c.Contingencia ? QStringLiteral("SEFAZ FORA DO AR") : QString());
        EXPECT_EQ(e->NFe.Emit.IEST, QString::fromLatin1(c.IEST));
    }
}

// The settings page's "Paisagem" must reach the note itself: the DANFE
// program draws the orientation the note's tpImp names.
TEST_F(TEmissaoNFeIdentificacaoTest, TpImpFollowsTheDANFESettingForAnNFe) {
    const struct {
        const char* FormaDanfe;  // the SQL value of forma_danfe
        const char* Modelo;
        TKitTipoImpressao TpImp;
        const char* Xml;
    } casos[] = {
        {"1", "55", tiRetrato, "<tpImp>1</tpImp>"},
        {"2", "55", tiPaisagem, "<tpImp>2</tpImp>"},
        {"null", "55", tiRetrato, "<tpImp>1</tpImp>"},
        {"2", "65", tiNFCe, "<tpImp>4</tpImp>"},  // the receipt has no landscape
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("forma_danfe ") + c.FormaDanfe + ", model " + c.Modelo);
        Parametro(QStringLiteral("forma_danfe = ") + QLatin1String(c.FormaDanfe));
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas"));
        NovaNota({{QStringLiteral("modelo"), QString::fromLatin1(c.Modelo)}});
        NovoItem(1);
        auto e = Emitir();
        EXPECT_EQ(e->NFe.ide.tpImp, c.TpImp);
        EXPECT_TRUE(Renderizar(e->NFe).contains(QLatin1String(c.Xml)));
    }
}

TEST_F(TEmissaoNFeIdentificacaoTest, CustomerAbroadGetsTheForeignAddressAndNoDocument) {
    Executar(
        QStringLiteral("update cliente set cod_pais = '0249', doc_estrangeiro = 'P1234567', "
                       "nao_destac_ref_prod_nfe = 'T', acgf = '110042490114' where acodcliente = 1"));
    NovaNota();
    auto e = Abrir();
    PreencherIdentificacao(e->NFe, e->Fontes(*Cfg), e->Somas);
    const TDest& d = e->NFe.dest;
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                  .arg(d.idEstrangeiro, d.CNPJCPF, d.IE)
                  .arg(d.enderDest.cMun)
                  .arg(d.enderDest.xMun, d.enderDest.UF)
                  .arg(d.enderDest.cPais),
              QStringLiteral("P1234567|||9999999|EXTERIOR|EX|249"));
    EXPECT_FALSE(e->Somas.NaoDestacarReferencia);
}

TEST_F(TEmissaoNFeIdentificacaoTest, SupplierOfAnInboundNoteEndsWithItsCPFWhenItHasOne) {
    const struct {
        const char* Tipo;
        const char* CPF;
        const char* Esperado;
    } casos[] = {
        {"F", "12345678909", "12345678909"},
        {"J", "12345678909", "12345678909"},
        {"J", "", "11444777000161"},
    };
    int codigo = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Tipo) + " " + c.CPF);
        Executar(QStringLiteral("delete from notas"));
        NovoFornecedor(++codigo, QStringLiteral("FORNECEDOR"),
                       {{QStringLiteral("atipo"), QString::fromLatin1(c.Tipo)},
                        {QStringLiteral("acpf"), QString::fromLatin1(c.CPF)},
                        {QStringLiteral("acgc"), QStringLiteral("11444777000161")},
                        {QStringLiteral("ind_ie"), QStringLiteral("9")},
                        {QStringLiteral("cod_municipio"), QStringLiteral("3550308")}});
        NovaNota({{QStringLiteral("tipo"), QStringLiteral("E")},
                  {QStringLiteral("acodcliente"), QVariant()},
                  {QStringLiteral("acodfornecedor"), codigo}});
        auto e = Abrir();
        PreencherIdentificacao(e->NFe, e->Fontes(*Cfg), e->Somas);
        EXPECT_EQ(e->NFe.dest.CNPJCPF, QString::fromLatin1(c.Esperado));
        EXPECT_EQ(e->NFe.ide.tpNF, TtpNF::c0);
    }
}

TEST_F(TEmissaoNFeIdentificacaoTest, BadStoredValuesStopWithTheirMessage) {
    const struct {
        const char* Caso;
        QString Sql;
        QVariantMap Nota;
        QString Mensagem;
    } casos[] = {
        {"modelo",
         {},
         {{QStringLiteral("modelo"), QStringLiteral("X")}},
         QStringLiteral("Modelo da NFe/NFCe inválido")},
        {"série", {}, {{QStringLiteral("serie"), QStringLiteral("A")}}, QStringLiteral("Série da NFe/NFCe inválido")},
        {"UF",
         QStringLiteral("update regioes set acoduf = 'X' where auf = 'SP'"),
         {},
         QStringLiteral("Codigo da UF SP não é válido: 'X'. Corrija o código no cadastro de regiões.")},
        {"telefone da empresa",
         QStringLiteral("update cademp set afone = '123456789012345' where acodemp = '1'"),
         {},
         QStringLiteral("Erro: O número do telefone no cadastro da empresa ultrapassa 14 digitos.")},
        {"município do cliente",
         QStringLiteral("update cliente set cod_municipio = '35X' where acodcliente = 1"),
         {{QStringLiteral("cod_municipio"), QVariant()}},
         QStringLiteral("Código do município do cliente inválido '35X'")},
        {"país do cliente",
         QStringLiteral("update cliente set cod_pais = 'BR' where acodcliente = 1"),
         {},
         QStringLiteral("Código do País no Endereço do cliente é inválido")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("update regioes set acoduf = '35' where auf = 'SP'"));
        Executar(QStringLiteral("update cademp set afone = '1133334444' where acodemp = '1'"));
        Executar(
            QStringLiteral("update cliente set cod_municipio = '3550308', cod_pais = '1058' where acodcliente = 1"));
        if (!c.Sql.isEmpty()) Executar(c.Sql);
        NovaNota(c.Nota);
        auto e = Abrir();
        EXPECT_EQ(Erro<Exception>([&] { PreencherIdentificacao(e->NFe, e->Fontes(*Cfg), e->Somas); }), c.Mensagem);
    }
}

namespace tst_uEmissaoNFe_impl {

// Every field of the delivery place, in the layout's order.
QString Entrega(const TEntrega& E) {
    return QStringList{E.CNPJCPF,
                       E.xNome,
                       E.xLgr,
                       E.nro,
                       E.xCpl,
                       E.xBairro,
                       QString::number(E.cMun),
                       E.xMun,
                       E.UF,
                       QString::number(E.CEP),
                       E.fone,
                       E.email,
                       E.IE}
        .join(u'|');
}

}  // namespace tst_uEmissaoNFe_impl

using tst_uEmissaoNFe_impl::Entrega;

// On the sale note of the validation, for the document test at the end.
class TEmissaoNFeEntregaTest : public TEmissaoNFeValidacaoTest {
protected:
    // Customer 1's address Id in Campinas; Outros adds or overrides columns.
    void NovoEndereco(int Id, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("clientes_enderecos"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("cliente_id"), 1},
                   {QStringLiteral("tipo"), QStringLiteral("C")},
                   {QStringLiteral("descricao"), QStringLiteral("DEPOSITO")},
                   {QStringLiteral("aendereco"), QStringLiteral("RUA DA ENTREGA")},
                   {QStringLiteral("nnumero"), 55},
                   {QStringLiteral("aponto_referencia"), QStringLiteral("FUNDOS")},
                   {QStringLiteral("abairro"), QStringLiteral("JARDIM")},
                   {QStringLiteral("acidade"), QStringLiteral("CAMPINAS")},
                   {QStringLiteral("auf"), QStringLiteral("SP")},
                   {QStringLiteral("acep"), QStringLiteral("13010000")},
                   {QStringLiteral("cod_municipio"), QStringLiteral("3509502")},
                   {QStringLiteral("cod_pais"), QStringLiteral("1058")}},
                  Outros);
    }
    std::unique_ptr<TEmissaoTeste> Identificar(const QVariant& EnderecoID) {
        Executar(QStringLiteral("delete from notas"));
        NovaNota({{QStringLiteral("end_entrega_id"), EnderecoID}});
        auto e = Abrir();
        PreencherIdentificacao(e->NFe, e->Fontes(*Cfg), e->Somas);
        return e;
    }
};

TEST_F(TEmissaoNFeEntregaTest, DeliveryPlaceIsTheStoredAddressWithTheRecipientsContacts) {
    NovoEndereco(7);
    NovoEndereco(8, {{QStringLiteral("cod_pais"), QStringLiteral("0249")}, {QStringLiteral("acep"), QString()}});
    const struct {
        const char* Caso;
        QVariant EnderecoID;
        QString Esperado;
    } casos[] = {
        {"no Brasil", 7,
         QStringLiteral("12345678909|MARIA DA SILVA|RUA DA ENTREGA|55|FUNDOS|JARDIM|3509502|CAMPINAS|SP|13010000|"
                        "11988887777|maria@exemplo.com.br|")},
        {"no exterior", 8,
         QStringLiteral("12345678909|MARIA DA SILVA|RUA DA ENTREGA|55|FUNDOS|JARDIM|9999999|EXTERIOR|EX|0|11988887777|"
                        "maria@exemplo.com.br|")},
        {"endereço apagado", 9, QStringLiteral("||||||0|||0|||")},
        {"sem endereço", QVariant(), QStringLiteral("||||||0|||0|||")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Entrega(Identificar(c.EnderecoID)->NFe.entrega), c.Esperado);
    }
}

TEST_F(TEmissaoNFeEntregaTest, BadStoredAddressStopsTheEmission) {
    // The message names the customer's registered municipality, as the old program did.
    NovoEndereco(7, {{QStringLiteral("cod_municipio"), QStringLiteral("35X")}});
    EXPECT_EQ(Erro<EConvertError>([&] { Identificar(7); }),
              QStringLiteral("Código do município do cliente inválido '3550308'"));
    NovoEndereco(8, {{QStringLiteral("acep"), QStringLiteral("13O10000")}});
    EXPECT_THROW(Identificar(8), EConvertError);
}

TEST_F(TEmissaoNFeEntregaTest, DeliveryPlaceSerialsAndTheNCMsCESTRenderToAValidDocument) {
    NotaDeVenda();
    NovoEndereco(7);
    Executar(QStringLiteral("update notas set end_entrega_id = 7 where id = :id"), {{QStringLiteral("id"), NotaID}});
    Parametro(QStringLiteral("cod_cliente = 4"));
    Executar(
        QStringLiteral("update produtos set lpossui_serial_producao = 'T', cest = null where acodproduto = '0001'"));
    Executar(QStringLiteral("insert into tabela_ncm (codigo, cest) values ('73181500', '0300700')"));
    Executar(QStringLiteral("insert into produtos_lotes (id, acodproduto, lote) values (1, '0001', '152')"));
    for (const char* serial : {"2024030000152000007", "2024030000152000008"})
        Executar(QStringLiteral("insert into produtos_lotes_seriais (lote_id, serial, utilizado, nota_id) "
                                "values (1, :s, 'T', :n)"),
                 {{QStringLiteral("s"), QString::fromLatin1(serial)}, {QStringLiteral("n"), NotaID}});
    Executar(QStringLiteral("update notas_items set cst = '060', vr_base_icms = 0, npercicms = 0, vr_icms = 0 "
                            "where nota_id = :id and item_id = 1"),
             {{QStringLiteral("id"), NotaID}});

    auto e = Emitir();
    const QString xml = Renderizar(e->NFe);
    EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("nfe_v4.00.xsd")));
    EXPECT_TRUE(xml.contains(
        QStringLiteral("<entrega><CPF>12345678909</CPF><xNome>MARIA DA SILVA</xNome><xLgr>RUA DA ENTREGA</xLgr>"
                       "<nro>55</nro><xCpl>FUNDOS</xCpl><xBairro>JARDIM</xBairro><cMun>3509502</cMun>"
                       "<xMun>CAMPINAS</xMun><UF>SP</UF><CEP>13010000</CEP><fone>11988887777</fone>"
                       "<email>maria@exemplo.com.br</email></entrega>")))
        << qPrintable(xml);
    // Both lines sell product 0001: each lists the note's serials of it.
    EXPECT_EQ(xml.count(QStringLiteral("<infAdProd>M6 ZINCADO Ns SERIAIS: [2024030000152000007][2024030000152000008]")),
              2);
    EXPECT_EQ(xml.count(QStringLiteral("<CEST>0300700</CEST>")), 1);  // line 2 is CST 00
}
