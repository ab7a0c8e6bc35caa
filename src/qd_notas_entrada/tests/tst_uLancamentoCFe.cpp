#include "LancamentoCFeTeste.h"

#include <QdTesting.h>
#include <uAppCoreExcecoes.h>

#include <QFile>

#include <gtest/gtest.h>

namespace tst_uLancamentoCFe_impl {

class TLancamentoCFeTest : public TLancamentoCFeTeste {
protected:
    // The rows of a dataset, the given fields joined by "|", rows by ";".
    static QString Linhas(TDataSet& Dados, const QStringList& Campos) {
        QStringList linhas;
        for (Dados.First(); !Dados.Eof(); Dados.Next()) {
            QStringList valores;
            for (const QString& c : Campos) valores << Dados.FieldByName(c).AsString();
            linhas << valores.join(u'|');
        }
        return linhas.join(u';');
    }
    QString Banco(const QString& Sql) { return NaSessaoLinhas(Sql); }
};

}  // namespace tst_uLancamentoCFe_impl

using namespace tst_uLancamentoCFe_impl;

TEST_F(TLancamentoCFeTest, CarregarXMLFillsHeaderItemsAndPaymentsFromTheReceipt) {
    Lancamento->CarregarXML(Arquivo(CupomDAV));

    TClientDataSet& d = Lancamento->cdsDados;
    EXPECT_EQ(Linhas(d, {"CHAVE_ACESSO", "MODELO", "NUM_SERIE_MFE", "DOCUMENTO", "NUM_CAIXA", "TIPO_AMBIENTE",
                         "Emit_CNPJ", "Emit_AUF", "Emit_NUMERO", "Emit_ACEP", "QTDE_ITEMS", "VR_PROD", "VR_TOTAL",
                         "VR_TROCO", "AOBSERVACOES", "CFOP", "FRETE", "TIPO_NOTA_ID"}),
              QStringLiteral("35261211222333000181599000040190001235712046|59|900004019|000123|001|2|11222333000181|"
                             "SP|1250|13015001|2|87,5|87,5|12,5|DAV 456|5102|9|1"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), d.FieldByName(QStringLiteral("DVENDA")).AsDateTime()),
              QStringLiteral("10/12/2026 10:30"));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("XML")).AsString().startsWith(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><CFe>")));
    // The registry's type and reference, the receipt's barcode and description.
    EXPECT_EQ(Linhas(Lancamento->cdsItens, {"ITEM_ID", "ACODPRODUTO", "ADESCRICAO", "AREFERENCIA", "TIPO_PRODUTO",
                                            "NQTDE", "NPRECO", "SUBTOTAL", "CST", "CST_PIS"}),
              QStringLiteral("1|900001|PARAFUSO SEXTAVADO 1/4||1|50|0,35|17,5|0102|49;"
                             "2|900002|TINTA ACRILICA BRANCA 18L||1|0,25|280|70|0102|49"));
    EXPECT_EQ(Linhas(Lancamento->cdsPgtos, {"CODIGO", "DESCRICAO", "VALOR", "CODIGO_QD"}),
              QStringLiteral("01|Dinheiro|100|"));
    // Loading never raises for what the user still has to complete.
    EXPECT_EQ(Erros(), QStringList({QStringLiteral("E|A forma de pagamento correspondente no quindora não foi "
                                                   "informada e/ou é inválida. Forma de pagamento no CF-e: 01-Dinheiro"),
                                    QStringLiteral("E|O vendedor não foi informado")}));
    EXPECT_TRUE(Inconsistencias().contains(QStringLiteral("I|Atenção! A transportadora não foi informada")));
}

TEST_F(TLancamentoCFeTest, ObterFormaPagamentoCFeGivesTheReceiptsCodeAndItsName) {
    const struct {
        TMeioPagamentoCFe Meio;
        const char* Esperado;
    } casos[] = {
        {mp01, "01 Dinheiro"},
        {mp03, "03 Cartão de Crédito"},
        {mp15, "15 Boleto Bancário"},
        {mp16, "16 Pagamento Instantâneo (PIX)"},
        {mp19, "19 Sem Pagamento"},
        {mp99, "99 Outros"},
        {mp90, "99 Outros"},  // no code of its own on the screen
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        QString codigo, descricao;
        TLancamentoCFe::ObterFormaPagamentoCFe(c.Meio, codigo, descricao);
        EXPECT_EQ(codigo + u' ' + descricao, QString::fromUtf8(c.Esperado));
    }
}

TEST_F(TLancamentoCFeTest, AReceiptOfAnotherCompanyLoadsButIsNeverSaved) {
    Lancamento->CarregarXML(Arquivo(CupomOutraEmpresa));
    ASSERT_EQ(Lancamento->cdsItens.RecordCount(), 1);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [this] { Lancamento->Gravar(); }, QStringLiteral("Erro: Verifique as inconsistências e tente novamente.")));
    EXPECT_TRUE(Erros().contains(QStringLiteral("E|O documento selecionado não foi emitido pela empresa.")));
    EXPECT_EQ(Paginas.value(Paginas.size() - 1), TLancamentoCFe::PaginaInconsistencias);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
}

// The receipt's product 900002 belongs to company 1, or to company 2 alone:
// company 1's launch takes it only when it is its own.
TEST_F(TLancamentoCFeTest, OnlyTheCompanysOwnProductsCount) {
    const QString naoCadastrado = QStringLiteral("E|Produto não cadastrado! Código: 900002");
    const struct {
        const char* Empresa;  // of product 900002
        bool Recusado;
    } casos[] = {{"2", true}, {"1", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        Executar(QStringLiteral("update produtos set acodempresa = :e where acodproduto = '900002'"),
                 {{QStringLiteral("e"), QLatin1String(c.Empresa)}});
        Lancamento->CarregarXML(Arquivo(CupomDAV));
        try {
            Lancamento->VerificarInconsistencias();
        } catch (const uAppCore::EValidationError&) {
        }
        EXPECT_EQ(Erros().contains(naoCadastrado), c.Recusado) << Erros().join(u'\n').toStdString();
    }
}

// The register keeps a sale it could not yet send to the SAT under a
// temporary number of ten digits; the receipt of the same day and value is
// then that sale, but only when the register belongs to the current company.
TEST_F(TLancamentoCFeTest, ATemporaryRecordOfTheSameDayAndValueIsReportedForItsOwnCompanyOnly) {
    Executar(QStringLiteral("update or insert into cademp (acodemp, arazaosocial, acgc, auf) values ('2', "
                            "'FERRAGENS FILIAL', '11222333000262', 'SP') matching (acodemp)"));
    const QString aviso = QStringLiteral(
        "Existe um documento com mesma data e valor cadastrado no banco de dados. Verifique se é uma registro "
        "temporário e exclua se necessário.");
    const struct {
        const char* Caso;
        const char* Empresa;
        const char* Venda;
        const char* Valor;
        bool Avisado;
    } casos[] = {
        {"same company, day and value", "1", "2026-12-10 08:15:00", "87.50", true},
        {"another company", "2", "2026-12-10 08:15:00", "87.50", false},
        {"another day", "1", "2026-12-11 08:15:00", "87.50", false},
        {"another value", "1", "2026-12-10 08:15:00", "87.60", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, documento, astatus, "
                                "dvenda, valor_contabil) values (90, :e, 'S', 'C', '59', 1000000090, 'E', :d, :v)"),
                 {{QStringLiteral("e"), QLatin1String(c.Empresa)},
                  {QStringLiteral("d"), QLatin1String(c.Venda)},
                  {QStringLiteral("v"), QLatin1String(c.Valor)}});
        Mensagens.clear();
        Lancamento->CarregarXML(Arquivo(CupomDAV));
        EXPECT_EQ(Inconsistencias().contains(QStringLiteral("I|") + aviso), c.Avisado)
            << Inconsistencias().join(u'\n').toStdString();
        EXPECT_EQ(Mensagens.contains(QStringLiteral("Validação de dados|") + aviso), c.Avisado);
    }
}

// The whole save: note, lines, payment, taxes, stock and the DAV, committed
// together; the same file or the same order cannot be recorded twice.
TEST_F(TLancamentoCFeTest, GravarRecordsACouponWritesTheStockOffAndSettlesTheDAV) {
    CarregarCompleto();
    ASSERT_TRUE(Lancamento->Gravar());

    EXPECT_EQ(Valor(QStringLiteral("select tipo || especie || modelo || serie || '|' || documento || '|' || pedido_id "
                                   "|| '|' || astatus || '|' || acodvendedor || '|' || valor_contabil || '|' || "
                                   "numero_serie_ecf from notas")),
              QStringLiteral("SC59F|123|45|E|1|87.50|900004019"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select item_id, acodproduto, nqtde, nsubtotal, cst, cfop, tributacao "
                                            "from notas_items order by item_id")),
              QStringLiteral("1:900001:50:17,5:060:5405:F;2:900002:0,25:70:060:5405:F"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select pgto_id, valor from notas_pgtos")), QStringLiteral("01:100"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select aobservacao, nqtdemov, anumnota from movestoq where atipomov <> 'I' "
                                            "order by acodproduto")),
              QStringLiteral("VDA 000123 DAV0000000456:-50:501;VDA 000123 DAV0000000456:-0,25:501"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select status, lfaturado, nota_id from pedidos where id = 45")),
              QStringLiteral("B:T:501"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select quant_atend from itemspedido where pedido_id = 45 order by item_id")),
              QStringLiteral("50;0,25"));
    EXPECT_EQ(Mensagens.value(Mensagens.size() - 1), QStringLiteral("Gravar|Operação concluída com sucesso"));
    EXPECT_TRUE(Lancamento->cdsDados.IsEmpty());

    Lancamento->CarregarXML(Arquivo(CupomDAV));
    EXPECT_TRUE(Erros().contains(QStringLiteral("E|O documento selecionado já consta no banco de dados")));
    TClientDataSet& p = Lancamento->cdsPgtos;
    p.Edit();
    p.FieldByName(QStringLiteral("CODIGO_QD")).SetAsString(QStringLiteral("01"));
    p.Post();
    Lancamento->cdsDados.Edit();
    Lancamento->cdsDados.FieldByName(QStringLiteral("NUM_PEDIDO")).SetAsInteger(456);
    EXPECT_THROW(Lancamento->VerificarInconsistencias(), uAppCore::EValidationError);
    EXPECT_TRUE(Erros().contains(QStringLiteral("E|O pedido informado já está vinculado a outro documento")));
}

TEST_F(TLancamentoCFeTest, ADAVWithAServiceWaitsForTheServicesPayment) {
    Executar(QStringLiteral("update produtos set tipoproduto = '2' where acodproduto = '900002'"));
    CarregarCompleto();
    ASSERT_TRUE(Lancamento->Gravar());
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select status, lfaturado from pedidos where id = 45")),
              QStringLiteral("Y:T"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select observacoes from pedidos_hist where pedido_id = 45")),
              QStringLiteral("PEDIDO/OS AG. PAGAMENTO DE SERVIÇOS"));
    // Only the goods are served; the service line waits.
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select coalesce(quant_atend, 0) from itemspedido where pedido_id = 45 "
                                            "order by item_id")),
              QStringLiteral("50;0"));
}

TEST_F(TLancamentoCFeTest, EachLineTakesTheTaxOfItsProductsLegend) {
    const struct {
        const char* Caso;
        const char* Produto;  // columns of product 900002
        const char* Esperado;  // its line: cst, cfop, bases of ICMS and ISS, ISS rate and value, other bases
    } casos[] = {
        {"ISS", "alegendaaliquota = 'S', niss = 5", "041:5102:0:70:5:3,5:0:0:0"},
        {"substitution", "alegendaaliquota = 'F'", "060:5405:0:0:0::70:0:0"},
        {"exempt", "alegendaaliquota = 'I'", "040:5102:0:0:0::0:70:0"},
        {"not taxed", "alegendaaliquota = 'N'", "041:5102:0:0:0::0:0:70"},
        {"taxed", "alegendaaliquota = 'T'", "000:5102:70:0:0::0:0:0"},
        {"fuel whatever its legend", "alegendaaliquota = 'T', cod_anp = '210203001'", "000:5656:70:0:0::0:0:0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from movestoq where atipomov <> 'I'"));
        Executar(QStringLiteral("delete from notas_pgtos"));
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("update produtos set cod_anp = null, niss = 0 where acodproduto = '900002'"));
        Executar(QStringLiteral("update produtos set %1 where acodproduto = '900002'").arg(QLatin1String(c.Produto)));
        CarregarCompleto(false);
        ASSERT_TRUE(Lancamento->Gravar());
        EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select cst, cfop, vr_base_icms, vr_base_iss, nperciss, vr_iss, "
                                                "vr_base_outras_icms, vr_base_isentas_icms, vr_base_nao_trib_icms "
                                                "from notas_items where item_id = 2")),
                  QLatin1String(c.Esperado));
    }
}

// A line whose subtotal is zero has no discount share to divide by: the save
// goes on, and the discount's percentage is then taken on price × quantity.
TEST_F(TLancamentoCFeTest, ALineWithoutSubtotalGetsNoDiscountPercentage) {
    CarregarCompleto(false);
    TClientDataSet& i = Lancamento->cdsItens;
    i.First();
    i.Edit();
    i.FieldByName(QStringLiteral("SUBTOTAL")).SetAsCurrency(Currency());
    i.FieldByName(QStringLiteral("VR_DESC")).SetAsCurrency(Currency(0.5));
    i.Post();
    ASSERT_TRUE(Lancamento->Gravar());
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select npercdesc, nvalordesc from notas_items where item_id = 1")),
              QStringLiteral("2,85714285714286:0,5"));
}

TEST_F(TLancamentoCFeTest, AnsweringYesToTheInformationQuestionWritesNothing) {
    CarregarCompleto();
    Respostas = {IDYES};
    EXPECT_FALSE(Lancamento->Gravar());
    EXPECT_TRUE(Mensagens.value(Mensagens.size() - 1)
                    .startsWith(QStringLiteral("Alerta de inconsistências|Atenção! Existem 2 inconsistência(s)")));
    EXPECT_EQ(Paginas.value(Paginas.size() - 1), TLancamentoCFe::PaginaInconsistencias);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
    EXPECT_FALSE(Lancamento->cdsDados.IsEmpty());
}

TEST_F(TLancamentoCFeTest, TypedCodesAreLookedUpAndUnknownOnesCleared) {
    // DAV 457 is company 2's: from company 1 it is no order at all.
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, valorpedido, lfaturado, "
                            "vendedor_id, modify) values (46, 457, 'V', 'A', '2', 87.50, 'F', 1, 0)"));
    Lancamento->CarregarXML(Arquivo(CupomDAV));
    TClientDataSet& d = Lancamento->cdsDados;
    d.Edit();
    // A seller or an order before every payment is linked: refused and cleared.
    for (const char* campo : {"COD_VENDEDOR", "NUM_PEDIDO"}) {
        SCOPED_TRACE(campo);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] { d.FieldByName(QLatin1String(campo)).SetAsInteger(1); },
            QStringLiteral("Verifique se as formas de pagamento estão vinculadas e tente novamente")));
        EXPECT_TRUE(d.FieldByName(QLatin1String(campo)).IsNull());
    }
    TClientDataSet& p = Lancamento->cdsPgtos;
    p.Edit();
    p.FieldByName(QStringLiteral("CODIGO_QD")).SetAsString(QStringLiteral("77"));
    EXPECT_TRUE(p.FieldByName(QStringLiteral("CODIGO_QD")).IsNull());
    p.FieldByName(QStringLiteral("CODIGO_QD")).SetAsString(QStringLiteral("03"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("DESCRICAO_QD")).AsString(), QStringLiteral("CARTAO"));
    p.Post();
    const struct {
        const char* Campo;
        int Codigo;
        const char* Aviso;
    } desconhecidos[] = {
        {"COD_VENDEDOR", 99, "Aviso|Vendedor não cadastrado!"},
        {"COD_CORRETOR", 99, "Aviso|Corretor não cadastrado!"},
        {"TRANSPORTADOR_ID", 99, "Aviso|Transportador não cadastrado!"},
        {"Dest_ACODCLIENTE", 99, "Aviso|Cliente não cadastrado!"},
        {"NUM_PEDIDO", 999, "Aviso|Pedido não cadastrado!"},
        {"NUM_PEDIDO", 457, "Aviso|Pedido não cadastrado!"},
    };
    for (const auto& c : desconhecidos) {
        SCOPED_TRACE(c.Campo);
        Mensagens.clear();
        d.FieldByName(QLatin1String(c.Campo)).SetAsInteger(c.Codigo);
        EXPECT_EQ(Mensagens, QStringList(QString::fromUtf8(c.Aviso)));
        EXPECT_TRUE(d.FieldByName(QLatin1String(c.Campo)).IsNull());
    }
    d.FieldByName(QStringLiteral("COD_VENDEDOR")).SetAsInteger(1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("NOME_VENDEDOR")).AsString(), QStringLiteral("CARLOS"));
}

TEST_F(TLancamentoCFeTest, ACarrierWithoutFreightValueIsAnError) {
    Executar(QStringLiteral("update fornecedor set atipocadastro = 'T', acodempresa = '1' where acodfornecedor = 7"));
    CarregarCompleto(false);
    TClientDataSet& d = Lancamento->cdsDados;
    d.Edit();
    d.FieldByName(QStringLiteral("TRANSPORTADOR_ID")).SetAsInteger(7);
    d.Post();
    EXPECT_EQ(d.FieldByName(QStringLiteral("NOME_TRANSPORTADOR")).AsString(), QStringLiteral("DISTRIBUIDORA SETE"));
    EXPECT_THROW(Lancamento->VerificarInconsistencias(), uAppCore::EValidationError);
    EXPECT_EQ(Erros(), QStringList(QStringLiteral("E|Atenção! O valor do frete não foi informado")));
    d.Edit();
    d.FieldByName(QStringLiteral("VR_FRETE")).SetAsCurrency(Currency(12.5));
    d.Post();
    EXPECT_NO_THROW(Lancamento->VerificarInconsistencias());
    EXPECT_FALSE(Inconsistencias().contains(QStringLiteral("I|Atenção! A transportadora não foi informada")));
}

// The consumer's CPF finds the registered customer, whose registry fills the
// rest; the receipt's own name and delivery address are written after it.
TEST_F(TLancamentoCFeTest, AConsumerCPFBringsTheCustomerButTheReceiptsNameAndAddressStay) {
    NovoCliente(12, QStringLiteral("MARIA DO CADASTRO"),
                {{QStringLiteral("atipo"), QStringLiteral("F")},
                 {QStringLiteral("acpf"), QStringLiteral("12345678909")},
                 {QStringLiteral("aendereco"), QStringLiteral("RUA DO CADASTRO")},
                 {QStringLiteral("acep"), QStringLiteral("13000000")},
                 {QStringLiteral("afone"), QStringLiteral("1933334444")}});
    QFile demo(Arquivo(CupomDAV));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QString arquivo = Pasta.Arquivo(QStringLiteral("cfe_com_cpf.xml"));
    QdTeste::GravarArquivo(
        arquivo, QString::fromUtf8(demo.readAll())
                     .replace(QStringLiteral("<dest/>"),
                              QStringLiteral("<dest><CPF>12345678909</CPF><xNome>MARIA NO CUPOM</xNome></dest>"
                                             "<entrega><xLgr>RUA DA ENTREGA</xLgr><nro>10</nro><xBairro>CENTRO"
                                             "</xBairro><xMun>CAMPINAS</xMun><UF>SP</UF></entrega>"))
                     .toUtf8());

    Lancamento->CarregarXML(arquivo);

    EXPECT_EQ(Linhas(Lancamento->cdsDados, {"Dest_ACODCLIENTE", "Dest_CPF_CNPJ", "Dest_ARAZAOSOCIAL", "Dest_AENDERECO",
                                            "Dest_NUMERO", "Dest_ACEP", "Dest_AFONE"}),
              QStringLiteral("12|123.456.789-09|MARIA NO CUPOM|RUA DA ENTREGA|10|13000000|1933334444"));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'\n').toStdString();
}

// Codes copied from the order are listed as errors instead of stopping the copy with a box.
TEST_F(TLancamentoCFeTest, AnUnknownSellerOfTheOrderIsListedNotAsked) {
    Executar(QStringLiteral("update pedidos set vendedor_id = 99, valorpedido = 80 where id = 45"));
    Lancamento->CarregarXML(Arquivo(CupomDAV));
    TClientDataSet& p = Lancamento->cdsPgtos;
    p.Edit();
    p.FieldByName(QStringLiteral("CODIGO_QD")).SetAsString(QStringLiteral("01"));
    p.Post();
    Mensagens.clear();
    Lancamento->cdsDados.Edit();
    Lancamento->cdsDados.FieldByName(QStringLiteral("NUM_PEDIDO")).SetAsInteger(456);
    EXPECT_EQ(Mensagens, QStringList());
    EXPECT_TRUE(Lancamento->cdsDados.FieldByName(QStringLiteral("COD_VENDEDOR")).IsNull());
    EXPECT_TRUE(Erros().contains(QStringLiteral("E|O vendedor informado no pedido não existe ou é inválido!")));
    EXPECT_TRUE(Erros().contains(QStringLiteral("E|O valor do pedido informado não corresponde ao valor do CF-e")));
}
