// The items of a stored note: the ICMS situation of each CST (normal regime)
// and CSOSN (Simples Nacional), PIS and COFINS, services, the item texts and
// the interstate difference.
#include "EmissaoNFeTeste.h"

#include <MessageHook.h>
#include <uAppCore.h>

#include <QScopeGuard>

namespace tst_uEmissaoNFeItens_impl {

// The ICMS fields an item carries (non-zero or set), in one fixed order.
QString Preenchidos(const TDetCollectionItem& Det) {
    const TICMS& i = Det.imposto.ICMS;
    QStringList r;
    const auto valor = [&r](const char* Nome, Currency V) {
        if (V != 0) r << QLatin1String(Nome);
    };
    if (i.modBC != TmodBC{}) r << QStringLiteral("modBC");
    valor("pRedBC", i.pRedBC);
    valor("vBC", i.vBC);
    valor("pICMS", i.pICMS);
    valor("vICMS", i.vICMS);
    valor("vBCFCP", i.vBCFCP);
    valor("pFCP", i.pFCP);
    valor("vFCP", i.vFCP);
    if (i.modBCST != TmodBCST{}) r << QStringLiteral("modBCST");
    valor("pMVAST", i.pMVAST);
    valor("vBCST", i.vBCST);
    valor("pICMSST", i.pICMSST);
    valor("vICMSST", i.vICMSST);
    valor("vBCFCPST", i.vBCFCPST);
    valor("pFCPST", i.pFCPST);
    valor("vFCPST", i.vFCPST);
    valor("pST", i.pST);
    valor("vICMSSubstituto", i.vICMSSubstituto);
    valor("vBCFCPSTRet", i.vBCFCPSTRet);
    valor("pFCPSTRet", i.pFCPSTRet);
    valor("vFCPSTRet", i.vFCPSTRet);
    valor("pRedBCEfet", i.pRedBCEfet);
    valor("vBCEfet", i.vBCEfet);
    valor("pICMSEfet", i.pICMSEfet);
    valor("vICMSEfet", i.vICMSEfet);
    valor("pCredSN", i.pCredSN);
    valor("vCredICMSSN", i.vCredICMSSN);
    if (!Det.prod.CEST.isEmpty()) r << QStringLiteral("CEST");
    return r.join(u' ');
}

// Every ICMS column of the line with its own non-zero value.
QVariantMap LinhaCompleta(const char* CST) {
    return {{QStringLiteral("cst"), QString::fromLatin1(CST)},
            {QStringLiteral("nfator_red"), 0.9},
            {QStringLiteral("vr_base_fcp"), 100},
            {QStringLiteral("perc_fcp"), 2},
            {QStringLiteral("vr_fcp"), 2},
            {QStringLiteral("mva"), 40},
            {QStringLiteral("vr_base_icms_st"), 140},
            {QStringLiteral("perc_icms_st"), 18},
            {QStringLiteral("vr_icms_st"), 7.2},
            {QStringLiteral("vr_base_fcp_st"), 140},
            {QStringLiteral("vr_fcp_st"), 0.8},
            {QStringLiteral("perc_st"), 18},
            {QStringLiteral("vr_icms_substituto"), 9},
            {QStringLiteral("vr_base_fcp_st_ret"), 50},
            {QStringLiteral("perc_fcp_st_ret"), 2},
            {QStringLiteral("vr_fcp_st_ret"), 1},
            {QStringLiteral("perc_base_red_efet"), 5},
            {QStringLiteral("vr_base_efet"), 95},
            {QStringLiteral("perc_icms_efet"), 18},
            {QStringLiteral("vr_icms_efet"), 17.1}};
}

}  // namespace tst_uEmissaoNFeItens_impl

using tst_uEmissaoNFeItens_impl::LinhaCompleta;
using tst_uEmissaoNFeItens_impl::Preenchidos;

class TEmissaoNFeItensTest : public TEmissaoNFeTeste {
protected:
    // The note with one line (Linha over the default one) filled for an
    // issuer of the regime CRT.
    std::unique_ptr<TEmissaoTeste> ItemUnico(const QVariantMap& Linha, TCRT CRT = TCRT::c3,
                                             const TPergunta& Pergunta = {}) {
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("delete from notas_items"));
        NovaNota();
        NovoItem(1, Linha);
        auto e = Abrir();
        e->NFe.Emit.CRT = CRT;
        e->Pergunta = Pergunta;
        PreencherItens(e->NFe, e->Fontes(*Cfg), e->Somas);
        return e;
    }
};

TEST_F(TEmissaoNFeItensTest, EachCSTOfTheNormalRegimeFillsItsICMSGroup) {
    const QString proprio = QStringLiteral("vBC pICMS vICMS"), fcp = QStringLiteral("vBCFCP pFCP vFCP"),
                  st = QStringLiteral("vBCST pICMSST vICMSST"), fcpst = QStringLiteral("vBCFCPST pFCPST vFCPST"),
                  retido = QStringLiteral(
                      "pST vICMSSubstituto vBCFCPSTRet pFCPSTRet vFCPSTRet pRedBCEfet vBCEfet "
                      "pICMSEfet vICMSEfet");
    const struct {
        const char* CST;
        double ValorST;
        TCSTIcms Esperado;
        QString Campos;
    } casos[] = {
        {"000", 7.2, TCSTIcms::c00, "modBC " + proprio + ' ' + fcp},
        {"010", 7.2, TCSTIcms::c10, "modBC " + proprio + ' ' + fcp + " modBCST pMVAST " + st + ' ' + fcpst + " CEST"},
        {"220", 7.2, TCSTIcms::c20, "modBC pRedBC " + proprio + ' ' + fcp},
        {"030", 7.2, TCSTIcms::c30, "modBCST pMVAST " + st + ' ' + fcpst + " CEST"},
        {"040", 7.2, TCSTIcms::c40, ""},
        {"041", 7.2, TCSTIcms::c41, ""},
        {"050", 7.2, TCSTIcms::c50, ""},
        {"051", 7.2, TCSTIcms::c51, "pRedBC " + proprio + ' ' + fcp},
        {"060", 7.2, TCSTIcms::c60, retido + " CEST"},
        {"070", 7.2, TCSTIcms::c70,
         "modBC pRedBC " + proprio + ' ' + fcp + " modBCST pMVAST " + st + ' ' + fcpst + " CEST"},
        {"090", 7.2, TCSTIcms::c90, proprio + ' ' + fcp + " pMVAST " + st + ' ' + fcpst + " CEST"},
        {"090", 0, TCSTIcms::c90, proprio + ' ' + fcp + " pMVAST vBCST pICMSST " + fcpst},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.CST) + " ST " + std::to_string(c.ValorST));
        QVariantMap linha = LinhaCompleta(c.CST);
        linha.insert(QStringLiteral("vr_icms_st"), c.ValorST);
        auto e = ItemUnico(linha);
        const TDetCollectionItem& det = e->NFe.det[0];
        EXPECT_EQ(det.imposto.ICMS.CST, c.Esperado);
        EXPECT_EQ(det.imposto.ICMS.orig,
                  QString::fromLatin1(c.CST).startsWith(u'2') ? TOrigemMercadoria::c2 : TOrigemMercadoria::c0);
        EXPECT_EQ(Preenchidos(det), c.Campos);
    }
}

// pFCPST is the line's FCP-ST rate (the destination's, which may differ from
// the own FCP's); a line stored before that rate was kept has its FCP rate.
TEST_F(TEmissaoNFeItensTest, ReductionAndFCPSTRatesComeFromTheLinesOwnColumns) {
    const struct {
        const char* Nome;
        QVariant PercFCPST;
        double Esperado;
    } casos[] = {{"its own FCP-ST rate", 1.5, 1.5}, {"none stored: the FCP rate", QVariant(), 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QVariantMap linha = LinhaCompleta("070");
        linha.insert(QStringLiteral("perc_fcp_st"), c.PercFCPST);
        auto e = ItemUnico(linha);
        const TICMS& icms = e->NFe.det[0].imposto.ICMS;
        EXPECT_EQ(icms.pRedBC, Currency(10));
        EXPECT_EQ(icms.pFCPST, Currency(c.Esperado));
        EXPECT_EQ(icms.modBC, TmodBC::c3);
        EXPECT_EQ(icms.modBCST, TmodBCST::c4);
    }
}

TEST_F(TEmissaoNFeItensTest, EachCSTOfSimplesNacionalGetsItsCSOSN) {
    const QString st = QStringLiteral("vBCST pICMSST vICMSST"),
                  retido = QStringLiteral(
                      "pST vICMSSubstituto vBCFCPSTRet pFCPSTRet vFCPSTRet pRedBCEfet vBCEfet "
                      "pICMSEfet vICMSEfet");
    const struct {
        const char* CST;
        const char* CFOP;
        const char* Parametros;
        TCSOSNIcms Esperado;
        QString Campos;
        Currency Credito;
    } casos[] = {
        {"041", "7101", "fat_12_meses = 400000, lim_isencao_sn = 360000, aliq_cred_sn = 2.5", TCSOSNIcms::c300, "", 0},
        {"041", "5102", "fat_12_meses = 100000, lim_isencao_sn = 360000, aliq_cred_sn = 2.5", TCSOSNIcms::c103, "", 0},
        {"041", "5102", "fat_12_meses = 400000, lim_isencao_sn = 360000, aliq_cred_sn = 0", TCSOSNIcms::c102, "", 0},
        {"041", "5102", "fat_12_meses = 400000, lim_isencao_sn = 360000, aliq_cred_sn = 2.5", TCSOSNIcms::c101,
         "pCredSN vCredICMSSN", Currency(2.25)},
        // A taxed line of the registry as the engines show it: 00 and 20 as 41.
        {"000", "5102", "fat_12_meses = 400000, lim_isencao_sn = 360000, aliq_cred_sn = 0", TCSOSNIcms::c102, "", 0},
        {"020", "5102", "fat_12_meses = 400000, lim_isencao_sn = 360000, aliq_cred_sn = 2.5", TCSOSNIcms::c101,
         "pCredSN vCredICMSSN", Currency(2.25)},
        {"040", "5102", "aliq_cred_sn = 0", TCSOSNIcms::c400, "", 0},
        {"060", "5405", "aliq_cred_sn = 0", TCSOSNIcms::c500, retido + " CEST", 0},
        {"030", "5102", "aliq_cred_sn = 0", TCSOSNIcms::c202, "modBCST pMVAST " + st + " CEST", 0},
        {"090", "5102", "aliq_cred_sn = 0", TCSOSNIcms::c900,
         "modBC pRedBC vBC pICMS vICMS modBCST pMVAST " + st + " CEST", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.CST) + " " + c.CFOP + " " + c.Parametros);
        Parametro(QString::fromLatin1(c.Parametros));
        QVariantMap linha = LinhaCompleta(c.CST);
        linha.insert(QStringLiteral("cfop"), QString::fromLatin1(c.CFOP));
        linha.insert(QStringLiteral("nvalordesc"), 10);
        auto e = ItemUnico(linha, TCRT::c1);
        const TDetCollectionItem& det = e->NFe.det[0];
        EXPECT_EQ(det.imposto.ICMS.CSOSN, c.Esperado);
        EXPECT_EQ(Preenchidos(det), c.Campos);
        EXPECT_EQ(det.imposto.ICMS.vCredICMSSN, c.Credito);
        EXPECT_EQ(e->Somas.vCredSN, c.Credito);
        // Simples Nacional: no FCP text, PIS and COFINS 99 without values.
        EXPECT_EQ(det.infAdProd, QStringLiteral("M6 ZINCADO"));
        EXPECT_EQ(det.imposto.PIS.CST, TCSTPIS::c99);
        EXPECT_EQ(det.imposto.PIS.vPIS, Currency());
        EXPECT_EQ(det.imposto.COFINS.CST, TCSTCofins::c99);
        EXPECT_EQ(e->Somas.vPIS, Currency());
    }
}

TEST_F(TEmissaoNFeItensTest, PISAndCOFINSCarryValuesOnlyForTheirTaxedSituations) {
    const struct {
        const char* CST;
        Currency vPIS;
    } casos[] = {{"01", Currency(1.65)}, {"49", Currency(1.65)}, {"99", Currency(1.65)}, {"04", 0}, {"09", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CST);
        auto e = ItemUnico({{QStringLiteral("cst_pis"), QString::fromLatin1(c.CST)},
                            {QStringLiteral("cst_cofins"), QString::fromLatin1(c.CST)}});
        const TImposto& i = e->NFe.det[0].imposto;
        EXPECT_EQ(CSTPISToStr(i.PIS.CST), QString::fromLatin1(c.CST));
        EXPECT_EQ(i.PIS.vPIS, c.vPIS);
        EXPECT_EQ(e->Somas.vPIS, c.vPIS);
        EXPECT_EQ(e->Somas.vCOFINS, c.vPIS == 0 ? Currency() : Currency(7.6));
    }
}

TEST_F(TEmissaoNFeItensTest, BadLinesStopWithTheirMessage) {
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("MONTAGEM")},
                                         {QStringLiteral("tipoproduto"), QStringLiteral("3")},
                                         {QStringLiteral("niss"), 0}});
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("adescricao"), QStringLiteral("PINTURA")},
                                         {QStringLiteral("tipoproduto"), QStringLiteral("3")},
                                         {QStringLiteral("niss"), 5}});
    const struct {
        const char* Caso;
        TCRT CRT;
        QVariantMap Linha;
        QString Mensagem;
    } casos[] = {
        {"CST sem grupo",
         TCRT::c3,
         {{QStringLiteral("cst"), QStringLiteral("099")}},
         QStringLiteral("Erro: Atenção, o sistema não está preparado para CST do produto 0001: '99'")},
        {"CST no Simples",
         TCRT::c1,
         {{QStringLiteral("cst"), QStringLiteral("010")}},
         QStringLiteral("Erro: Atenção, o sistema não está preparado para CST do produto 0001: '10'")},
        {"PIS 05",
         TCRT::c3,
         {{QStringLiteral("cst_pis"), QStringLiteral("05")}},
         QStringLiteral("Erro: Código CST PIS do item 1 inválido ou não informado.")},
        {"COFINS 05",
         TCRT::c3,
         {{QStringLiteral("cst_cofins"), QStringLiteral("05")}},
         QStringLiteral("Erro: Código CST COFINS do item 1 não informado.")},
        {"sem NCM",
         TCRT::c3,
         {{QStringLiteral("cod_ncm"), QVariant()}},
         QStringLiteral("Código NCM do produto 0001 não informado. Impossível obter o CST PIS/COFINS")},
        {"sem NCM no Simples",
         TCRT::c1,
         {{QStringLiteral("cod_ncm"), QVariant()}},
         QStringLiteral("Código NCM do produto 0001 não informado")},
        {"serviço sem ISS",
         TCRT::c3,
         {{QStringLiteral("acodproduto"), QStringLiteral("0002")}},
         QStringLiteral("Erro: Percentual de ISS inválido: 0002-MONTAGEM")},
        {"serviço sem classificação",
         TCRT::c3,
         {{QStringLiteral("acodproduto"), QStringLiteral("0003")}},
         QStringLiteral("Erro: Classificação do serviço inválido: 0003-PINTURA")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Erro<Exception>([&] { ItemUnico(c.Linha, c.CRT); }), c.Mensagem);
    }
}

TEST_F(TEmissaoNFeItensTest, ServiceLineGoesToISSQNAndTheServiceSum) {
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("adescricao"), QStringLiteral("PINTURA")},
                                         {QStringLiteral("tipoproduto"), QStringLiteral("3")},
                                         {QStringLiteral("niss"), 5},
                                         {QStringLiteral("class_fiscal_servico"), 701}});
    auto e = ItemUnico({{QStringLiteral("acodproduto"), QStringLiteral("0003")}, {QStringLiteral("nvalordesc"), 20}});
    const TISSQN& iss = e->NFe.det[0].imposto.ISSQN;
    EXPECT_EQ(iss.vBC, Currency(80));
    EXPECT_EQ(iss.vISSQN, Currency(4));
    EXPECT_EQ(iss.cListServ, QStringLiteral("701"));
    EXPECT_EQ(e->Somas.vBCServicos, Currency(80));
    EXPECT_EQ(e->Somas.vProdMercadorias, Currency());
    EXPECT_EQ(e->NFe.det[0].imposto.ICMS.CST, TCSTIcms::Nenhum);
}

TEST_F(TEmissaoNFeItensTest, BarcodeIsTheGTINOnlyWhenItHasAGTINLengthAndIsNotTheCode) {
    const struct {
        const char* Barras;
        const char* Esperado;
    } casos[] = {
        {"7891234567895", "7891234567895"}, {"12345670", "12345670"}, {"0001", "SEM GTIN"}, {"1234567890", "SEM GTIN"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Barras);
        Executar(QStringLiteral("update produtos set acodbarras = :b where acodproduto = '0001'"),
                 {{QStringLiteral("b"), QString::fromLatin1(c.Barras)}});
        auto e = ItemUnico({});
        EXPECT_EQ(e->NFe.det[0].prod.cEAN, QString::fromLatin1(c.Esperado));
        EXPECT_EQ(e->NFe.det[0].prod.cEANTrib, QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TEmissaoNFeItensTest, ItemTextJoinsFiscalDescriptionFCPAndReference) {
    Parametro(QStringLiteral("colocar_refer_inf_ad_prod = 'T'"));
    auto e = ItemUnico(
        {{QStringLiteral("vr_base_fcp"), 100}, {QStringLiteral("perc_fcp"), 2}, {QStringLiteral("vr_fcp"), 2}});
    EXPECT_EQ(e->NFe.det[0].infAdProd,
              QStringLiteral("M6 ZINCADO\r\nREF: PZ-6\r\n"
                             "Base FCP = 100,00 / Percentual FCP = 2,00 / Valor FCP = 2,00  /"));
}

// The question goes to whoever fills the note, once per line, with the old
// program's text; with nobody to answer (a batch) it takes No and cancels,
// and no box ever shows: it would block an unattended emission.
TEST_F(TEmissaoNFeItensTest, LongFiscalDescriptionAsksTheCallerAndIsCutAt500CharactersWithoutTheWrapBreaks) {
    QString longa;
    for (int i = 0; i < 60; ++i) longa += QStringLiteral("PALAVRA%1 ").arg(i, 2, 10, QLatin1Char('0'));
    Executar(QStringLiteral("update produtos set adescricao_fiscal = :d where acodproduto = '0001'"),
             {{QStringLiteral("d"), longa}});
    const TMessageBoxHook anterior = SetMessageBoxHook([](const QString& Texto, const QString&, int) {
        ADD_FAILURE() << "a box was shown: " << Texto.toStdString();
        return IDYES;
    });
    const auto restaurar = qScopeGuard([&] { SetMessageBoxHook(anterior); });
    const QString pergunta =
        QStringLiteral(
            "Validar descricao de itens|Descrição maior que o máximo permitido para emissão da NF-e. Produto: 0001. "
            "\r (Observação: se continuar a descrição será cortada para o tamanho maximo permitido pela NF-e que é de "
            "500 caracteres). \rDeseja continuar mesmo assim?|%1")
            .arg(MB_YESNO | MB_ICONQUESTION);
    const struct {
        const char* Caso;
        int Resposta;  // 0: no callback, a batch
        bool Cancela;
    } casos[] = {{"Sim", IDYES, false}, {"Não", IDNO, true}, {"Lote", 0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList perguntas;
        TPergunta tela;
        if (c.Resposta)
            tela = [&](const QString& Texto, const QString& Titulo, int Flags) {
                perguntas << Titulo + u'|' + Texto + u'|' + QString::number(Flags);
                return c.Resposta;
            };
        if (c.Cancela) {
            EXPECT_THROW(ItemUnico({}, TCRT::c3, tela), EAbort);
        } else {
            auto e = ItemUnico({}, TCRT::c3, tela);
            // Wrapped at 120 columns: four breaks fall inside the first 500 characters.
            EXPECT_EQ(e->NFe.det[0].infAdProd, longa.trimmed().left(500 - 8));
        }
        EXPECT_EQ(perguntas, c.Resposta ? QStringList{pergunta} : QStringList{});
    }
}

TEST_F(TEmissaoNFeItensTest, InterstateShareFollowsTheYearOfTheReturnedNote) {
    const struct {
        const char* Chave;
        Currency Partilha;
    } casos[] = {{nullptr, 100},
                 {"35161211222333000181550010000012301000012345", 40},
                 {"35171211222333000181550010000012301000012345", 60}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave ? c.Chave : "sem referência");
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas_ref"));
        NovaNota({{QStringLiteral("cfop"), QStringLiteral("6916")}});
        NovoItem(1, {{QStringLiteral("vr_icms_uf_dest"), 3}, {QStringLiteral("vr_base_icms_uf_dest"), 100}});
        if (c.Chave)
            NovaLinha(QStringLiteral("notas_ref"),
                      {{QStringLiteral("ref_id"), 1},
                       {QStringLiteral("nota_id"), NotaID},
                       {QStringLiteral("tipo"), QStringLiteral("NFE")},
                       {QStringLiteral("chave_acesso"), QString::fromLatin1(c.Chave)}},
                      {});
        auto e = Abrir();
        PreencherIdentificacao(e->NFe, e->Fontes(*Cfg), e->Somas);
        PreencherItens(e->NFe, e->Fontes(*Cfg), e->Somas);
        EXPECT_EQ(e->NFe.det[0].imposto.ICMSUFDest.pICMSInterPart, c.Partilha);
        EXPECT_EQ(e->NFe.det[0].imposto.ICMSUFDest.vICMSUFDest, Currency(3));
    }
    NovaLinha(QStringLiteral("notas_ref"),
              {{QStringLiteral("ref_id"), 2},
               {QStringLiteral("nota_id"), NotaID},
               {QStringLiteral("tipo"), QStringLiteral("NFE")},
               {QStringLiteral("chave_acesso"), QStringLiteral("35181211222333000181550010000012301000012345")}},
              {});
    auto e = Abrir();
    EXPECT_EQ(Erro<Exception>([&] { PreencherItens(e->NFe, e->Fontes(*Cfg), e->Somas); }),
              QStringLiteral("Erro: Não é permitido mais de uma NFe referenciada para o CFOP 6916. Verifique e tente "
                             "novamente"));
}

TEST_F(TEmissaoNFeItensTest, CESTIsTheProductsOrElseTheNCMRowsWhereTheSituationCarriesIt) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, cest) values ('73181500', '0300700')"));
    Executar(QStringLiteral("insert into tabela_ncm (codigo) values ('73181600')"));
    const struct {
        const char* Caso;
        QVariant CESTProduto;
        const char* NCM;
        const char* CST;
        const char* Esperado;
    } casos[] = {
        {"produto prevalece", QStringLiteral("0100100"), "73181500", "010", "0100100"},
        {"produto sem CEST", QVariant(), "73181500", "010", "0300700"},
        {"produto com CEST vazio", QString(), "73181500", "060", "0300700"},
        {"NCM sem CEST", QVariant(), "73181600", "030", ""},
        {"NCM não cadastrado", QVariant(), "73189000", "010", ""},
        {"situação sem CEST", QVariant(), "73181500", "000", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("update produtos set cest = :c where acodproduto = '0001'"),
                 {{QStringLiteral("c"), c.CESTProduto}});
        QVariantMap linha = LinhaCompleta(c.CST);
        linha.insert(QStringLiteral("cod_ncm"), QString::fromLatin1(c.NCM));
        auto e = ItemUnico(linha);
        EXPECT_EQ(e->NFe.det[0].prod.CEST, QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TEmissaoNFeItensTest, EachLineGetsTheCESTOfItsOwnNCM) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, cest) values ('73181500', '0300700')"));
    Executar(QStringLiteral("insert into tabela_ncm (codigo, cest) values ('22021000', '0300800')"));
    Executar(QStringLiteral("update produtos set cest = null where acodproduto = '0001'"));
    NovaNota();
    const char* ncms[] = {"73181500", "22021000", "73181500"};
    for (int i = 0; i < 3; ++i) {
        QVariantMap linha = LinhaCompleta("060");
        linha.insert(QStringLiteral("cod_ncm"), QString::fromLatin1(ncms[i]));
        NovoItem(i + 1, linha);
    }
    auto e = Abrir();
    PreencherItens(e->NFe, e->Fontes(*Cfg), e->Somas);
    ASSERT_EQ(e->NFe.det.Count(), 3);
    EXPECT_EQ(e->NFe.det[0].prod.CEST, QStringLiteral("0300700"));
    EXPECT_EQ(e->NFe.det[1].prod.CEST, QStringLiteral("0300800"));
    EXPECT_EQ(e->NFe.det[2].prod.CEST, QStringLiteral("0300700"));
}

TEST_F(TEmissaoNFeItensTest, ProductionSerialsOfTheNoteFollowTheFiscalDescription) {
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("MOTOR")},
                                         {QStringLiteral("adescricao_fiscal"), QStringLiteral("MOTOR")}});
    Executar(QStringLiteral("insert into produtos_lotes (id, acodproduto, lote) values (1, '0001', '152')"));
    Executar(QStringLiteral("insert into produtos_lotes (id, acodproduto, lote) values (2, '0002', '153')"));
    const struct {
        int Lote;
        const char* Serial;
        QVariant Nota;
    } seriais[] = {
        {1, "2024030000152000007", NotaID},     {1, "2024030000152000008", NotaID},
        {1, "2024030000152000009", NotaID + 1},  // sold by another note
        {1, "2024030000152000010", QVariant()},  // not sold yet
        {2, "2024030000153000001", NotaID},      // another product
    };
    for (const auto& s : seriais)
        Executar(QStringLiteral("insert into produtos_lotes_seriais (lote_id, serial, utilizado, nota_id) "
                                "values (:l, :s, 'T', :n)"),
                 {{QStringLiteral("l"), s.Lote},
                  {QStringLiteral("s"), QString::fromLatin1(s.Serial)},
                  {QStringLiteral("n"), s.Nota}});
    const struct {
        const char* Caso;
        int CodCliente;
        const char* PossuiSerial;
        double Qtde;
        QString Texto;
    } casos[] = {
        {"duas unidades", 4, "T", 2,
         QStringLiteral("M6 ZINCADO Ns SERIAIS: [2024030000152000007][2024030000152000008]")},
        {"uma unidade", 4, "T", 1, QStringLiteral("M6 ZINCADO No SERIAL: [2024030000152000007][2024030000152000008]")},
        {"produto sem serial", 4, "F", 2, QStringLiteral("M6 ZINCADO")},
        {"outra personalização", 3, "T", 2, QStringLiteral("M6 ZINCADO")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QStringLiteral("cod_cliente = :c"), {{QStringLiteral("c"), c.CodCliente}});
        Executar(QStringLiteral("update produtos set lpossui_serial_producao = :p where acodproduto = '0001'"),
                 {{QStringLiteral("p"), QString::fromLatin1(c.PossuiSerial)}});
        auto e = ItemUnico({{QStringLiteral("nqtde"), c.Qtde}});
        EXPECT_EQ(e->NFe.det[0].infAdProd, c.Texto);
    }
}

// The note's products are read at once; each line must still carry its own,
// also when the stored code differs from the line's only by blanks the
// database ignores.
TEST_F(TEmissaoNFeItensTest, EachLineCarriesItsOwnProduct) {
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("MOTOR")},
                                         {QStringLiteral("adescricao_fiscal"), QStringLiteral("MOTOR")}});
    NovoProduto(QStringLiteral("P3 "), {{QStringLiteral("adescricao"), QStringLiteral("ARRUELA")},
                                        {QStringLiteral("adescricao_fiscal"), QStringLiteral("ARRUELA")}});
    NovaNota();
    const char* codigos[] = {"0001", "0002", "0001", "P3", " 0002"};
    for (int i = 0; i < 5; ++i)
        NovoItem(i + 1, {{QStringLiteral("acodproduto"), QString::fromLatin1(codigos[i])}});
    auto e = Abrir();
    PreencherItens(e->NFe, e->Fontes(*Cfg), e->Somas);
    QStringList produtos;
    for (int i = 0; i < e->NFe.det.Count(); ++i)
        produtos << e->NFe.det[i].prod.cProd.trimmed() + u' ' + e->NFe.det[i].prod.xProd;
    EXPECT_EQ(produtos.join(u'|'), "0001 PARAFUSO|0002 MOTOR|0001 PARAFUSO|P3 ARRUELA|0002 MOTOR");
}

// Only the lines with import declarations carry them, each its own.
TEST_F(TEmissaoNFeItensTest, ImportDeclarationsGoToTheirOwnLines) {
    NovaNota();
    for (int i = 1; i <= 3; ++i) NovoItem(i);
    Executar(QStringLiteral("insert into notas_items_di (id, nota_id, nota_item_id, documento) "
                            "values (1, :nota, 2, 'DI-2')"),
             {{QStringLiteral("nota"), NotaID}});
    Executar(QStringLiteral("insert into notas_items_di (id, nota_id, nota_item_id, documento) "
                            "values (2, :outra, 3, 'DI-OUTRA')"),
             {{QStringLiteral("outra"), NotaID + 1}});
    Executar(QStringLiteral("insert into notas_items_di_adicoes (id, di_id, numero, num_seq) values (1, 1, 1, 1)"));
    auto e = Abrir();
    PreencherItens(e->NFe, e->Fontes(*Cfg), e->Somas);
    ASSERT_EQ(e->NFe.det.Count(), 3);
    EXPECT_EQ(e->NFe.det[0].prod.DI.Count(), 0);
    ASSERT_EQ(e->NFe.det[1].prod.DI.Count(), 1);
    EXPECT_EQ(e->NFe.det[1].prod.DI[0].nDI, QStringLiteral("DI-2"));
    EXPECT_EQ(e->NFe.det[1].prod.DI[0].adi.Count(), 1);
    EXPECT_EQ(e->NFe.det[2].prod.DI.Count(), 0);
}
