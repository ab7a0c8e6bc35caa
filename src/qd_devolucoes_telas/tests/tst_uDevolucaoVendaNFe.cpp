// The note of a sales return, issued after the return's commit: an inbound
// NF-e of purpose 4 referencing the sale's key, signed and sent to the fake
// SEFAZ, valid against the schema package in force and the next one.
#include "ControladorTeste.h"
#include "EmissaoNFeTeste.h"
#include "SefazEmissaoTeste.h"

#include <dmNotas.h>
#include <dmSequencias.h>
#include <uApuracaoImpostos.h>
#include <uEnvioNFe.h>
#include <uDevolucaoVenda.h>
#include <uGeradorSPED.h>

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_uDevolucaoVendaNFe_impl {

const QString ChaveVenda = QStringLiteral("35261211222333000181550010000012341000012340");

class DevolucaoVendaNFeTeste : public TEmissaoNFeTeste {
protected:
    DevolucaoVendaNFeTeste() {
        // The clerk saving the returns, with their right and the credit's.
        NovoUsuario(9, QStringLiteral("BALCAO"));
        Conceder(9, QStringLiteral("LAN_DEV_VENDA"));
        Conceder(9, QStringLiteral("MAN_CREDITOS"));
        Logar(9);
        NovaCidade(3550308, QStringLiteral("SAO PAULO"), QStringLiteral("3550308"), 35);
        Parametro(QStringLiteral("layout_nfe = 5, uf = 'SP', gravar_xml_ws = 'F'"));
        Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('1202', "
                                "'DEVOLUCAO DE VENDA DE MERCADORIA') matching (acodnatope)"));
        Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao, setor_id, "
                                "gera_credito, emite_nfe, exige_rma, cfop_dentro_trib, cfop_fora_trib, tipo_nota_id) values "
                                "(5, '1', '5', 'DEFEITO', 1, 'T', 'T', 'F', '1202', '2202', 3)"));
        Executar(QStringLiteral("update or insert into produtos_estoque (acodempresa, acodproduto, setor_id, "
                                "nestoqatual) values ('1', '0001', 1, 0) matching (acodempresa, acodproduto, setor_id)"));
        // The reasons' note type: an inbound return of series 1 and the
        // return CFOPs the reasons name.
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, serie_default_nfe, cst_pis, "
                                "cst_cofins, cst_ipi, emitir_dev_proprio_nome) values (3, '03', 'DEVOLUCAO DE VENDA', 1, "
                                "'99', '99', '49', 'F') matching (id)"));
        for (const char* cfop : {"1.202", "2.202", "1.411", "2.411"})
            Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (3, :c)"),
                     {{QStringLiteral("c"), QString::fromLatin1(cfop)}});
        Executar(QStringLiteral("update cliente set aendereco = 'AV PAULISTA', nnumero = 900, abairro = 'BELA VISTA', "
                                "acidade = 'SAO PAULO', auf = 'SP', acep = '01310100' where acodcliente = 1"));
        // The note in the customer's name comes from its supplier record.
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, acpf, atipo, "
                                "atipocadastro, cod_pais, ind_ie, auf, acidade, cod_municipio) values (60, '1', 'CLIENTE', '12345678909', "
                                "'F', 'F', '1058', '9', 'SP', 'SAO PAULO', '3550308')"));
        Executar(QStringLiteral("set generator notas_idgen to 1000"));
        Executar(QStringLiteral("set generator notas_items_idgen to 100000"));
        NovaNota({{QStringLiteral("chave_acesso"), ChaveVenda},
                  {QStringLiteral("astatus"), QStringLiteral("E")},
                  {QStringLiteral("acgc"), QStringLiteral("12345678909")},
                  {QStringLiteral("valor_contabil"), 100}});
        NovoItem(1, {{QStringLiteral("qtde_dev"), 0}, {QStringLiteral("astatus"), QStringLiteral("E")}});
        NovoMeio(QStringLiteral("00"), QStringLiteral("DINHEIRO"), QStringLiteral("01"));
        NovoPgto(1, QStringLiteral("00"), 100);
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("estacao.ini")));
        GetLocalConfig().SetPastaSchemasNFe(QdTeste::PastaEsquemas());
    }
    ~DevolucaoVendaNFeTeste() override { Estacao.Desligar(); }

    // Qtde units of the sale's line returned and the note sent to the fake
    // SEFAZ after the commit.
    TResultadoDevolucao Devolver(double Qtde, const QString& Observacoes = {}) {
        TFiltroDocVenda f;
        f.Chave = ChaveVenda;
        const TDocVenda doc = uDevolucaoVenda::PesquisarDocumento(TDBContext::Compartilhado(), QStringLiteral("1"), f,
                                                                  QStringLiteral("12345678909"));
        TDevolucaoVenda d;
        d.Empresa = QStringLiteral("1");
        d.ClienteId = 1;
        d.CpfCnpj = QStringLiteral("123.456.789-09");
        d.MotivoId = 5;
        d.UsuarioId = 0;
        d.Observacoes = Observacoes;
        d.Itens << uDevolucaoVenda::CalcularLinha(doc.Itens.first(), Qtde, doc);
        TGravacaoDevolucaoVenda g;
        g.EnviarNFe = EnviarComoATela;
        return g.Gravar(d);
    }

    // As the return screen sends it: kept signed in a session of its own,
    // committed, then sent and the answer stored apart.
    static void EnviarComoATela(int NotaId) {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        const EnvioNFe::TNotaPreparada nota = EnvioNFe::Preparar(s->Contexto(), NotaId);
        s->Commit();
        EnvioNFe::EnviarEGravar(nota);
    }

    QString Coluna(const QString& Sql) {
        const auto r = Consultar(Sql);
        return r.isEmpty() ? QString() : r[0][0].toString().trimmed();
    }

    QdTeste::TPastaTemporaria Pasta;
    SefazEmissaoTeste::TEstacao Estacao;
};

TEST_F(DevolucaoVendaNFeTeste, ReturnNoteIsSignedAndValidInBothSchemaPackages) {
    const TResultadoDevolucao r = Devolver(1, QStringLiteral("CLIENTE DEVOLVEU POR DEFEITO"));
    ASSERT_FALSE(r.NFePendente) << r.MotivoPendencia.toStdString() << Estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(Coluna(QStringLiteral("select status from devolucoes where id = %1").arg(r.Id)), QStringLiteral("B"));
    // The note names the station that made it, as every note does.
    EXPECT_EQ(Coluna(QStringLiteral("select sestacao from notas where id = %1").arg(r.NotaId)),
              QString::number(GetLocalConfig().GetIdEstacao()));

    const QString xml = TNotas::LerXmlNFe(r.NotaId).trimmed();
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains(QStringLiteral("<finNFe>4</finNFe>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpNF>0</tpNF>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<NFref><refNFe>%1</refNFe></NFref>").arg(ChaveVenda)))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Signature"))) << xml.toStdString();
    // The signed NFe element alone, as both packages describe it.
    const int ini = xml.indexOf(QStringLiteral("<NFe "));
    const int fim = xml.indexOf(QStringLiteral("</NFe>"));
    ASSERT_TRUE(ini >= 0 && fim > ini);
    const QString nfe = xml.mid(ini, fim - ini + 6);
    EXPECT_TRUE(SegueEsquemaDe(nfe, QStringLiteral("nfe_v4.00.xsd")));
    EXPECT_TRUE(SegueEsquemaDe(nfe, QStringLiteral("PL_010_V1.30/nfe_v4.00.xsd")));
}

}  // namespace tst_uDevolucaoVendaNFe_impl

namespace tst_uDevolucaoVendaNFe_impl {

// A line sold under tax substitution (ICMS 60) goes back on the reason's
// substitution CFOP in the note SEFAZ receives; the header keeps the taxed one.
TEST_F(DevolucaoVendaNFeTeste, ASubstitutionLineGoesBackOnTheSubstitutionCfop) {
    Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('1411', "
                            "'DEVOLUCAO DE VENDA EM SUBSTITUICAO TRIBUTARIA') matching (acodnatope)"));
    Executar(QStringLiteral("update motivos_devolucoes set cfop_dentro_subst = '1411', cfop_fora_subst = '2411' "
                            "where id = 5"));
    Executar(QStringLiteral("update notas_items set cst = '060'"));
    const TResultadoDevolucao r = Devolver(1);
    ASSERT_GT(r.NotaId, 0);
    EXPECT_EQ(Coluna(QStringLiteral("select cfop from notas where id = %1").arg(r.NotaId)), QStringLiteral("1202"));
    const QString xml = TNotas::LerXmlNFe(r.NotaId).trimmed();
    ASSERT_FALSE(xml.isEmpty()) << r.MotivoPendencia.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<CFOP>1411</CFOP>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("<CFOP>1202</CFOP>"))) << xml.toStdString();
}

// The text of the first element Nome of Xml, tags included.
QString Grupo(const QString& Xml, const QString& Nome) {
    const int ini = Xml.indexOf(QStringLiteral("<%1>").arg(Nome));
    const int fim = Xml.indexOf(QStringLiteral("</%1>").arg(Nome), ini);
    return ini < 0 || fim < 0 ? QString() : Xml.mid(ini, fim - ini + Nome.size() + 3);
}

// The sale line (2 units; ICMS 18 % on 100,00; PIS 1,65 % and COFINS 7,6 %
// on 100,00) comes back one unit at a time: each return's note carries the
// sale's ICMS situation with half the bases and values, to the centavo, and
// the second takes what the first left, so the two add up to the sale's.
TEST_F(DevolucaoVendaNFeTeste, ReturnNotesCarryTheSaleTaxesInProportion) {
    const struct {
        const char* Icms;
        const char* Pis;
        const char* Cofins;
    } notas[] = {
        {"<vBC>50.00</vBC><pICMS>18.0000</pICMS><vICMS>9.00</vICMS>", "<vBC>50.00</vBC><pPIS>1.6500</pPIS><vPIS>0.82</vPIS>",
         "<vBC>50.00</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>3.80</vCOFINS>"},
        {"<vBC>50.00</vBC><pICMS>18.0000</pICMS><vICMS>9.00</vICMS>", "<vBC>50.00</vBC><pPIS>1.6500</pPIS><vPIS>0.83</vPIS>",
         "<vBC>50.00</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>3.80</vCOFINS>"},
    };
    for (const auto& n : notas) {
        SCOPED_TRACE(n.Pis);
        const TResultadoDevolucao r = Devolver(1);
        ASSERT_FALSE(r.NFePendente) << r.MotivoPendencia.toStdString();
        const QString xml = TNotas::LerXmlNFe(r.NotaId).trimmed();
        const QString icms = Grupo(xml, QStringLiteral("ICMS"));
        EXPECT_TRUE(icms.contains(QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST>"))) << icms.toStdString();
        EXPECT_TRUE(icms.contains(QString::fromLatin1(n.Icms))) << icms.toStdString();
        const QString pis = Grupo(xml, QStringLiteral("PIS"));
        EXPECT_TRUE(pis.contains(QStringLiteral("<CST>99</CST>")) && pis.contains(QString::fromLatin1(n.Pis)))
            << pis.toStdString();
        const QString cofins = Grupo(xml, QStringLiteral("COFINS"));
        EXPECT_TRUE(cofins.contains(QString::fromLatin1(n.Cofins))) << cofins.toStdString();
        const QString total = Grupo(xml, QStringLiteral("ICMSTot"));
        EXPECT_TRUE(total.contains(QStringLiteral("<vBC>50.00</vBC><vICMS>9.00</vICMS>"))) << total.toStdString();
        const int ini = xml.indexOf(QStringLiteral("<NFe "));
        EXPECT_TRUE(SegueEsquemaDe(xml.mid(ini, xml.indexOf(QStringLiteral("</NFe>")) - ini + 6),
                                   QStringLiteral("nfe_v4.00.xsd")));
    }
}

}  // namespace tst_uDevolucaoVendaNFe_impl

namespace tst_uDevolucaoVendaNFe_impl {

// The message of the refusal Acao raises; empty when it raises none.
template <class F>
QString Recusa(F&& Acao) {
    try {
        Acao();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// An issuer of the normal regime sends the IBS/CBS groups on a 2026 note: a
// return whose note type lacks their codes is refused before anything is
// written, naming the note type and the field; completed, the note carries
// the groups and follows the 2026 schemas.
TEST_F(DevolucaoVendaNFeTeste, ANormalRegimeReturnOf2026NeedsTheNoteTypesIbsCbsCodes) {
    Parametro(QStringLiteral("app_config = 'fiscal.enviar_tags_reforma_tributaria=True'"));
    const QString preencha = QStringLiteral(". Por favor, preencha o CST IBS/CBS e o cClassTrib no cadastro de tipos de "
                                            "nota, aba Reforma Tributária");
    EXPECT_EQ(Recusa([&] { Devolver(1); }),
              QStringLiteral("Não foi possível gravar a devolução (etapa \"nota fiscal\"): O CST IBS/CBS não foi "
                             "informado no tipo de nota 03 - DEVOLUCAO DE VENDA") + preencha);
    Executar(QStringLiteral("update tipos_nota set cst_ibs_cbs = '000' where id = 3"));
    EXPECT_EQ(Recusa([&] { Devolver(1); }),
              QStringLiteral("Não foi possível gravar a devolução (etapa \"nota fiscal\"): O cClassTrib IBS/CBS não foi "
                             "informado no tipo de nota 03 - DEVOLUCAO DE VENDA") + preencha);
    EXPECT_EQ(Coluna(QStringLiteral("select count(*) from devolucoes")), QStringLiteral("0"));
    EXPECT_EQ(Coluna(QStringLiteral("select count(*) from notas where fin_nfe = '4'")), QStringLiteral("0"));

    Executar(QStringLiteral("update tipos_nota set class_trib_ibs_cbs = '000001' where id = 3"));
    const TResultadoDevolucao r = Devolver(1);
    ASSERT_FALSE(r.NFePendente) << r.MotivoPendencia.toStdString() << Estacao.Sefaz.Log().toStdString();
    const QString xml = TNotas::LerXmlNFe(r.NotaId).trimmed();
    const QString ibs = Grupo(xml, QStringLiteral("IBSCBS"));
    EXPECT_TRUE(ibs.startsWith(QStringLiteral("<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib>")))
        << xml.toStdString();
    const int ini = xml.indexOf(QStringLiteral("<NFe "));
    EXPECT_TRUE(SegueEsquemaDe(xml.mid(ini, xml.indexOf(QStringLiteral("</NFe>")) - ini + 6),
                               QStringLiteral("PL_010_V1.30/nfe_v4.00.xsd")));
}

}  // namespace tst_uDevolucaoVendaNFe_impl

namespace tst_uDevolucaoVendaNFe_impl {

// A Simples Nacional issuer returns lines sold under tax substitution (10,
// 70) as "outros" (CSOSN 900), on the CFOP each situation takes; the
// groups are not due before 2027, so a note type without their codes goes.
TEST_F(DevolucaoVendaNFeTeste, ASimplesIssuerReturnsSubstitutionLinesAsOthers) {
    Executar(QStringLiteral("update cademp set crt = '1' where acodemp = '1'"));
    Parametro(QStringLiteral("app_config = 'fiscal.enviar_tags_reforma_tributaria=True'"));
    Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('1411', "
                            "'DEVOLUCAO DE VENDA EM SUBSTITUICAO TRIBUTARIA') matching (acodnatope)"));
    Executar(QStringLiteral("update motivos_devolucoes set cfop_dentro_subst = '1411', cfop_fora_subst = '2411' "
                            "where id = 5"));
    const struct {
        const char* Cst;
        const char* Cfop;
    } casos[] = {{"010", "1202"}, {"070", "1411"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cst);
        Executar(QStringLiteral("update notas_items set cst = :c, qtde_dev = 0"), {{QStringLiteral("c"), QString::fromLatin1(c.Cst)}});
        const TResultadoDevolucao r = Devolver(1);
        ASSERT_FALSE(r.NFePendente) << r.MotivoPendencia.toStdString();
        const QString xml = TNotas::LerXmlNFe(r.NotaId).trimmed();
        EXPECT_TRUE(Grupo(xml, QStringLiteral("ICMS")).startsWith(QStringLiteral("<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN>")))
            << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<CFOP>%1</CFOP>").arg(QLatin1String(c.Cfop)))) << xml.toStdString();
        EXPECT_FALSE(xml.contains(QStringLiteral("<IBSCBS>"))) << xml.toStdString();
        const int ini = xml.indexOf(QStringLiteral("<NFe "));
        EXPECT_TRUE(SegueEsquemaDe(xml.mid(ini, xml.indexOf(QStringLiteral("</NFe>")) - ini + 6),
                                   QStringLiteral("PL_010_V1.30/nfe_v4.00.xsd")));
    }
}

}  // namespace tst_uDevolucaoVendaNFe_impl

namespace tst_uDevolucaoVendaNFe_impl {

// A product without NCM in the registry, sold on a line that kept none,
// cannot go on the note SEFAZ's schema would refuse: the return is refused
// in Portuguese, naming the product, whatever the issuer's regime.
TEST_F(DevolucaoVendaNFeTeste, AProductWithoutNcmIsRefusedBeforeTheNote) {
    Executar(QStringLiteral("update produtos set class_fiscal = null where acodproduto = '0001'"));
    Executar(QStringLiteral("update notas_items set cod_ncm = null"));
    for (const char* crt : {"3", "1"}) {
        SCOPED_TRACE(crt);
        Executar(QStringLiteral("update cademp set crt = :c where acodemp = '1'"), {{QStringLiteral("c"), QString::fromLatin1(crt)}});
        EXPECT_EQ(Recusa([&] { Devolver(1); }),
                  QStringLiteral("Não foi possível gravar a devolução (etapa \"nota fiscal\"): O produto 0001 - PARAFUSO "
                                 "está sem NCM no cadastro de produtos. Informe o NCM do produto e tente novamente"));
        EXPECT_EQ(Coluna(QStringLiteral("select count(*) from devolucoes")), QStringLiteral("0"));
    }
}

}  // namespace tst_uDevolucaoVendaNFe_impl

namespace tst_uDevolucaoVendaNFe_impl {

// The money of element Nome in Xml from position De on, 0 when absent.
Currency DinheiroDe(const QString& Xml, const QString& Nome, int De = 0) {
    const QString abre = QStringLiteral("<%1>").arg(Nome);
    const int ini = Xml.indexOf(abre, De);
    if (ini < 0) return {};
    const int fim = Xml.indexOf(QStringLiteral("</%1>").arg(Nome), ini);
    return Currency(Xml.mid(ini + abre.size(), fim - ini - abre.size()).toDouble());
}

// The sale line of 2 units with discount 10,00, freight 6,00, insurance
// 4,00, expenses 2,00, an FCI number and fuel data comes back one unit and
// then the other: each note follows both schema packages, carries the
// line's part worked out by hand, and its totals are the sums of its lines.
TEST_F(DevolucaoVendaNFeTeste, TheReturnNoteTotalsAreTheSumsOfItsLines) {
    Executar(QStringLiteral("update notas_items set nvalordesc = 10, nvalorliquido = 90, vr_liq = 90, vr_frete = 6, "
                            "vr_seguro = 4, vr_despesas = 2, num_fci = 'B01F70AF-10BF-4B1F-848C-65FF57F616FE', "
                            "cod_anp = '320102001', desc_anp = 'GASOLINA C COMUM', uf_consumo = 'SP', tributacao = 'T'"));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        const TResultadoDevolucao r = Devolver(1);
        ASSERT_FALSE(r.NFePendente) << r.MotivoPendencia.toStdString() << Estacao.Sefaz.Log().toStdString();
        const QString xml = TNotas::LerXmlNFe(r.NotaId).trimmed();
        const int ini = xml.indexOf(QStringLiteral("<NFe "));
        const QString nfe = xml.mid(ini, xml.indexOf(QStringLiteral("</NFe>")) - ini + 6);
        EXPECT_TRUE(SegueEsquemaDe(nfe, QStringLiteral("nfe_v4.00.xsd")));
        EXPECT_TRUE(SegueEsquemaDe(nfe, QStringLiteral("PL_010_V1.30/nfe_v4.00.xsd")));
        const QString prod = Grupo(nfe, QStringLiteral("prod"));
        // Half of each: 50,00 gross, 5,00 discount, 3,00, 2,00 and 1,00.
        for (const auto& [nome, esperado] : {std::pair{"vProd", 50}, {"vDesc", 5}, {"vFrete", 3}, {"vSeg", 2}, {"vOutro", 1}})
            EXPECT_EQ(DinheiroDe(prod, QLatin1String(nome)), Currency(esperado)) << nome << prod.toStdString();
        EXPECT_TRUE(prod.contains(QStringLiteral("<nFCI>B01F70AF-10BF-4B1F-848C-65FF57F616FE</nFCI>"))) << prod.toStdString();
        EXPECT_TRUE(prod.contains(QStringLiteral("<comb><cProdANP>320102001</cProdANP><descANP>GASOLINA C COMUM</descANP>")))
            << prod.toStdString();
        const QString total = Grupo(nfe, QStringLiteral("ICMSTot"));
        for (const char* nome : {"vBC", "vICMS", "vProd", "vDesc", "vFrete", "vSeg", "vOutro", "vPIS", "vCOFINS"}) {
            Currency soma;
            for (int det = nfe.indexOf(QStringLiteral("<det ")); det >= 0; det = nfe.indexOf(QStringLiteral("<det "), det + 1))
                soma += DinheiroDe(nfe.mid(det, nfe.indexOf(QStringLiteral("</det>"), det) - det), QLatin1String(nome));
            EXPECT_EQ(DinheiroDe(total, QLatin1String(nome)), soma) << nome << total.toStdString();
        }
        // 50 − 5 + 3 + 2 + 1
        EXPECT_EQ(DinheiroDe(total, QStringLiteral("vNF")), Currency(51)) << total.toStdString();
    }
}

}  // namespace tst_uDevolucaoVendaNFe_impl

namespace tst_uDevolucaoVendaNFe_impl {

// One unit of the taxed line (of 2: ICMS 18 % on 100,00), the exempt line
// (4 at 10,00, CST 040), the "other" line (1 at 20,00, CST 090) and the
// non-taxed line (1 at 30,00, CST 041) come back on one authorised note:
// the ICMS register of the month enters them under 1202 as 140,00, 50,00
// taxed with 9,00 of credit, 40,00 + 30,00 exempt or not taxed and 20,00
// other, and the SPED file's C190 gives each situation its part.
TEST_F(DevolucaoVendaNFeTeste, TheReturnEntryReachesTheIcmsRegisterAndTheSped) {
    const QVariantMap semPisCofins{{QStringLiteral("vr_base_icms"), 0}, {QStringLiteral("vr_icms"), 0},
                                   {QStringLiteral("npercicms"), 0},    {QStringLiteral("vr_base_pis"), 0},
                                   {QStringLiteral("vr_pis"), 0},       {QStringLiteral("vr_base_cofins"), 0},
                                   {QStringLiteral("vr_cofins"), 0},    {QStringLiteral("qtde_dev"), 0},
                                   {QStringLiteral("astatus"), QStringLiteral("E")}};
    QVariantMap isento = semPisCofins;
    isento.insert({{QStringLiteral("cst"), QStringLiteral("040")}, {QStringLiteral("tributacao"), QStringLiteral("I")},
                   {QStringLiteral("nqtde"), 4}, {QStringLiteral("npreco"), 10}, {QStringLiteral("nsubtotal"), 40},
                   {QStringLiteral("nvalorliquido"), 40}, {QStringLiteral("vr_base_isentas_icms"), 40}});
    NovoItem(2, isento);
    QVariantMap outras = semPisCofins;
    outras.insert({{QStringLiteral("cst"), QStringLiteral("090")}, {QStringLiteral("tributacao"), QStringLiteral("F")},
                   {QStringLiteral("nqtde"), 1}, {QStringLiteral("npreco"), 20}, {QStringLiteral("nsubtotal"), 20},
                   {QStringLiteral("nvalorliquido"), 20}, {QStringLiteral("vr_base_outras_icms"), 20}});
    NovoItem(3, outras);
    QVariantMap naoTributado = semPisCofins;
    naoTributado.insert({{QStringLiteral("cst"), QStringLiteral("041")}, {QStringLiteral("tributacao"), QStringLiteral("N")},
                         {QStringLiteral("nqtde"), 1}, {QStringLiteral("npreco"), 30}, {QStringLiteral("nsubtotal"), 30},
                         {QStringLiteral("nvalorliquido"), 30}, {QStringLiteral("vr_base_nao_trib_icms"), 30}});
    NovoItem(4, naoTributado);
    TFiltroDocVenda f;
    f.Chave = ChaveVenda;
    const TDocVenda doc = uDevolucaoVenda::PesquisarDocumento(TDBContext::Compartilhado(), QStringLiteral("1"), f,
                                                              QStringLiteral("12345678909"));
    ASSERT_EQ(doc.Itens.size(), 4);
    TDevolucaoVenda d;
    d.Empresa = QStringLiteral("1");
    d.ClienteId = 1;
    d.CpfCnpj = QStringLiteral("123.456.789-09");
    d.MotivoId = 5;
    d.UsuarioId = 0;
    d.Itens << uDevolucaoVenda::CalcularLinha(doc.Itens[0], 1, doc) << uDevolucaoVenda::CalcularLinha(doc.Itens[1], 4, doc)
            << uDevolucaoVenda::CalcularLinha(doc.Itens[2], 1, doc) << uDevolucaoVenda::CalcularLinha(doc.Itens[3], 1, doc);
    TGravacaoDevolucaoVenda g;
    g.EnviarNFe = EnviarComoATela;
    const TResultadoDevolucao r = g.Gravar(d);
    ASSERT_FALSE(r.NFePendente) << r.MotivoPendencia.toStdString() << Estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(Coluna(QStringLiteral("select cast(base_isentas as numeric(15,2)) || ':' || cast(base_outras as "
                                    "numeric(15,2)) || ':' || cast(base_nao_trib_icms as numeric(15,2)) || ':' || "
                                    "cast(base_icms_normal as numeric(15,2)) from notas where id = %1").arg(r.NotaId)),
              QStringLiteral("40.00:20.00:30.00:50.00"));

    const auto registro = Consultar(
        QStringLiteral("select tipo, cfop, %1 from (")
                .arg(QStringList{QStringLiteral("vr_contabil"), QStringLiteral("vr_base_imposto"),
                                 QStringLiteral("vr_imposto"), QStringLiteral("vr_isentas"), QStringLiteral("vr_outras")}
                         .replaceInStrings(QRegularExpression(QStringLiteral("^(.*)$")),
                                           QStringLiteral("cast(cast(\\1 as numeric(15,2)) as varchar(20))"))
                         .join(QStringLiteral(", "))) +
            SqlApuracao(TImpostoApuracao::ICMS).replace(QStringLiteral("order by 1, 8, 2, 9"), QString()) +
            QStringLiteral(") where tipo = 'E' and cancelada = 0"),
        {{QStringLiteral("empresa"), QStringLiteral("1")},
         {QStringLiteral("dt_ini"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
         {QStringLiteral("dt_fin"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))}});
    QStringList linhas;
    for (const auto& l : registro) {
        QStringList c;
        for (const QVariant& v : l) c << v.toString().trimmed();
        linhas << c.join(u':');
    }
    EXPECT_EQ(linhas, QStringList{QStringLiteral("E:1202:140.00:50.00:9.00:70.00:20.00")});

    // The accountant and the profile the file's opening names.
    Executar(QStringLiteral("update cademp set perfil_sped = 'A', cod_receita_sped = '046-2' where acodemp = '1'"));
    Executar(QStringLiteral("insert into contabilista (row_id, codigo, acodempresa, nome, cpf, crc, cep, endereco, "
                            "numero, bairro, fone, email, cod_municipio) values (1, 1, '1', 'ANA CONTADORA', "
                            "'12345678909', 'SP123456', '01310100', 'RUA A', 45, 'CENTRO', '1133334444', "
                            "'ana@exemplo.com.br', '3550308')"));
    TBundle parametros;
    parametros.SetString(QStringLiteral("sped.arquivo.pasta"), Pasta.Caminho());
    parametros.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("A"));
    parametros.SetBoolean(QStringLiteral("sped.documentos.notas"), true);
    auto sped = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
    const QList<SPED::TPendencia> pendencias = sped->Verificar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), parametros);
    // Nothing in the return's note keeps the file from being valid (the
    // fixture's sale, written by hand, has findings of its own).
    const QString venda = Coluna(QStringLiteral("select documento from notas where chave_acesso = '%1'").arg(ChaveVenda));
    for (const SPED::TPendencia& p : pendencias)
        EXPECT_TRUE(p.Documento.startsWith(QStringLiteral("Nota %1 (").arg(venda))) << (p.Documento + p.Registro + QStringLiteral(": ") + p.Descricao).toStdString();
    // The C190 of the return's entry, those after its C100 (the sale's come
    // after the sale's own, under 5102).
    QStringList c190;
    bool entrada = false;
    for (const QString& l : sped->Linhas()) {
        if (l.startsWith(QStringLiteral("|C100|"))) entrada = l.startsWith(QStringLiteral("|C100|0|"));
        if (entrada && l.startsWith(QStringLiteral("|C190|"))) c190 << l;
    }
    EXPECT_EQ(c190, (QStringList{QStringLiteral("|C190|000|1202|18,00|50,00|50,00|9,00|0,00|0,00|0,00|0,00||"),
                                 QStringLiteral("|C190|040|1202|0,00|40,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
                                 QStringLiteral("|C190|041|1202|0,00|30,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
                                 QStringLiteral("|C190|090|1202|0,00|20,00|0,00|0,00|0,00|0,00|0,00|0,00||")}))
        << sped->Linhas().join(u'\n').toStdString();
}

}  // namespace tst_uDevolucaoVendaNFe_impl

namespace tst_uDevolucaoVendaNFe_impl {

// The customer a taxpayer ("1"), exempt ("2") or not a taxpayer ("9"): the
// note says whether it goes to a final consumer and carries the state
// registration only when there is one, and SEFAZ's schemas take each.
TEST_F(DevolucaoVendaNFeTeste, TheReturnNoteNamesTheCustomerAsItsRegistrationSays) {
    const struct {
        const char* IndIE;
        const char* IE;        // the customer's and its supplier's registration
        const char* Nota;      // ind_final:acgf stored
        const char* IndFinal;  // indFinal in the XML
    } casos[] = {{"1", "110042490114", "F:110042490114", "0"}, {"2", "", "F:", "0"}, {"9", "", "T:", "1"}};
    // Numbers past those the fake SEFAZ answers otherwise than authorising.
    {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        const TDBContext ctx = s->Contexto();
        TSequencias(*ctx.Database, *ctx.Transaction).DefinirNumeroPorModeloAmbiente(QStringLiteral("55"), 1, 2, 20);
        s->Commit();
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(c.IndIE);
        const QVariant ie = *c.IE ? QVariant(QString::fromLatin1(c.IE)) : QVariant();
        Executar(QStringLiteral("update cliente set ind_ie = :i, acgf = :g where acodcliente = 1"),
                 {{QStringLiteral("i"), QString::fromLatin1(c.IndIE)}, {QStringLiteral("g"), ie}});
        Executar(QStringLiteral("update fornecedor set ind_ie = :i, acgf = :g where acodfornecedor = 60"),
                 {{QStringLiteral("i"), QString::fromLatin1(c.IndIE)}, {QStringLiteral("g"), ie}});
        const TResultadoDevolucao r = Devolver(1);
        ASSERT_FALSE(r.NFePendente) << r.MotivoPendencia.toStdString() << Estacao.Sefaz.Log().toStdString();
        EXPECT_EQ(Coluna(QStringLiteral("select ind_final || ':' || coalesce(acgf, '') from notas where id = %1")
                             .arg(r.NotaId)),
                  QLatin1String(c.Nota));
        const QString xml = TNotas::LerXmlNFe(r.NotaId).trimmed();
        EXPECT_TRUE(xml.contains(QStringLiteral("<indFinal>%1</indFinal>").arg(QLatin1String(c.IndFinal))))
            << xml.toStdString();
        const QString dest = Grupo(xml, QStringLiteral("dest"));
        EXPECT_TRUE(dest.contains(QStringLiteral("<indIEDest>%1</indIEDest>").arg(QLatin1String(c.IndIE))))
            << dest.toStdString();
        EXPECT_EQ(dest.contains(QStringLiteral("<IE>")), *c.IE != '\0') << dest.toStdString();
        const int ini = xml.indexOf(QStringLiteral("<NFe "));
        const QString nfe = xml.mid(ini, xml.indexOf(QStringLiteral("</NFe>")) - ini + 6);
        EXPECT_TRUE(SegueEsquemaDe(nfe, QStringLiteral("nfe_v4.00.xsd")));
        EXPECT_TRUE(SegueEsquemaDe(nfe, QStringLiteral("PL_010_V1.30/nfe_v4.00.xsd")));
        // The next case returns the same unit again.
        Executar(QStringLiteral("update notas_items set qtde_dev = 0 where nota_id = %1").arg(NotaID));
        Executar(QStringLiteral("update devolucoes set status = 'C'"));
    }
}

}  // namespace tst_uDevolucaoVendaNFe_impl
