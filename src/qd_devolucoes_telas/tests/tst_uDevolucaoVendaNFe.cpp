// The note of a sales return, issued after the return's commit: an inbound
// NF-e of purpose 4 referencing the sale's key, signed and sent to the fake
// SEFAZ, valid against the schema package in force and the next one.
#include "ControladorTeste.h"
#include "EmissaoNFeTeste.h"
#include "SefazEmissaoTeste.h"

#include <dmNotas.h>
#include <uEnvioNFe.h>
#include <uDevolucaoVenda.h>

#include <QDir>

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
        // As the return screen sends it: kept signed in a session of its own,
        // committed, then sent and the answer stored apart.
        g.EnviarNFe = [](int NotaId) {
            IConnectionSessionPtr s = Connection->NovaSessao();
            s->StartTransaction();
            const EnvioNFe::TNotaPreparada nota = EnvioNFe::Preparar(s->Contexto(), NotaId);
            s->Commit();
            EnvioNFe::EnviarEGravar(nota);
        };
        return g.Gravar(d);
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
