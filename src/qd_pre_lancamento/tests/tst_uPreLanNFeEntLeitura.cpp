#include "NFeFornecedorTeste.h"

#include <KitXmlBase.h>
#include <dmConfig.h>
#include <uCadProdutosPorCompra.h>

using NFeFornecedorTeste::Det;
using NFeFornecedorTeste::TNFe;

namespace {

class TLeituraNFeTest : public TBancoRecebimento {};

// Every text format of the reading, taken from one note of three items (one
// ICMS60 of layout 4.00, one ICMSST, one ICMS00 numbered 7).
TEST_F(TLeituraNFeTest, ValoresComoTextoNoFormatoDoProcesso) {
    TNFe nota;
    nota.Dets = {
        Det(1, QStringLiteral("P-100"), QStringLiteral("PARAFUSO 8MM"), QStringLiteral("3"),
            QStringLiteral("12.3456789012"),
            QStringLiteral("<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>40.50</vBCSTRet><pST>18.0000</pST>"
                           "<vICMSSTRet>7.29</vICMSSTRet></ICMS60>"),
            QStringLiteral("<vFrete>1.5</vFrete>")),
        Det(2, QStringLiteral("P-200"), QStringLiteral("PORCA 8MM"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("<ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>9.00</vBCSTRet></ICMSST>")),
        Det(7, QStringLiteral("P-700"), QStringLiteral("ARRUELA")),
    };
    Carregar(nota);
    ASSERT_TRUE(PreLan->Lido());

    struct {
        const char* Campo;
        const char* Esperado;
    } const cabecalho[] = {
        {"dEmi", "04/05/2023"},          {"serie", "001"},          {"cNF", "456"},
        {"nNF", "456"},                  {"vNF", "10,00"},          {"vFCP", "0,35"},
        {"vPIS", "0,17"},                {"qVol", "12"},            {"pesoL", "1,20"},
        {"emit_CNPJ", "11222333000181"}, {"emit_CPF", ""},          {"enderEmit_nro", "100-A"},
        {"infProt_chNFe", "35230511222333000181550010000004561876543210"},
        {"infProt_dhRecbto", "04/05/2023 10:21:00"}, {"dhCont", ""}, {"infCpl", "PEDIDO 4567"},
    };
    for (const auto& c : cabecalho) EXPECT_EQ(Dado(c.Campo), QString::fromUtf8(c.Esperado)) << c.Campo;

    struct {
        const char* Campo;
        const char* Esperado;
    } const itens[] = {
        {"nItem", "1;2;7"},
        {"Ordem", "0001;0002;0007"},
        {"qCom", "3,0000;1,0000;2,0000"},
        {"vUnCom", "12,3456789012;1,0000000000;5,0000000000"},
        {"vProd", "10,00;10,00;10,00"},
        {"vFrete", "1,50;0,00;0,00"},
        {"icms_CST", "60;;00"},
        {"icms_pST", "18,00;0,00;0,00"},
        {"icms_vBCSTRet", "40,50;;"},  // a field without a start value stays empty
        {"icms_vICMS", "0,00;0,00;1,80"},
        {"pis_CST", "01;01;01"},
        {"ipi_CST", ";;"},
    };
    for (const auto& c : itens) EXPECT_EQ(Itens(c.Campo), QString::fromUtf8(c.Esperado)) << c.Campo;

    EXPECT_EQ(Coluna(PreLan->cdsDuplicatas, "nFat"), u"456;456;456");
    EXPECT_EQ(Coluna(PreLan->cdsDuplicatas, "nDup"), u"001;002;003");
    EXPECT_EQ(Coluna(PreLan->cdsDuplicatas, "dVenc"), u"04/06/2023;04/07/2023;04/08/2023");
    EXPECT_EQ(Coluna(PreLan->cdsDuplicatas, "vDup"), u"3,34;3,33;3,33");
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
}

// An older layout: dEmi instead of dhEmi, no volumes, and the 4.00 totals
// and ICMS fields not read.
TEST_F(TLeituraNFeTest, LayoutAntigoSemVolumes) {
    TNFe nota;
    nota.Versao = QStringLiteral("3.10");
    nota.Ide.replace(QStringLiteral("<dhEmi>2023-05-04T10:20:30-03:00</dhEmi>"), QStringLiteral("<dEmi>2010-05-04</dEmi>"));
    nota.Transp = QStringLiteral("<transp><modFrete>9</modFrete></transp>");
    nota.Dets = {Det(1, QStringLiteral("P-100"), QStringLiteral("PARAFUSO"), QStringLiteral("3"), QStringLiteral("1"),
                     QStringLiteral("<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>40.50</vBCSTRet>"
                                    "<pST>18.0000</pST></ICMS60>"))};
    Carregar(nota);
    EXPECT_EQ(Dado("dEmi"), u"04/05/2010");
    EXPECT_EQ(Dado("vFCP"), u"0,00");
    EXPECT_EQ(Dado("qVol"), u"0");
    EXPECT_EQ(Dado("pesoL"), u"0,00");
    EXPECT_EQ(Dado("pesoB"), u"0,00");
    EXPECT_EQ(Itens("icms_vBCSTRet"), u"40,50");
    EXPECT_EQ(Itens("icms_pST"), u"0,00");
}

// A second file read in the same object leaves only its own rows.
TEST_F(TLeituraNFeTest, SegundoArquivoSubstituiOPrimeiro) {
    TNFe primeira;
    primeira.Dets << Det(2, QStringLiteral("P-200"), QStringLiteral("PORCA"));
    Carregar(primeira);
    ASSERT_EQ(PreLan->cdsItens.RecordCount(), 2);
    TNFe segunda;
    segunda.Ide.replace(QStringLiteral("<nNF>456</nNF>"), QStringLiteral("<nNF>789</nNF>"));
    segunda.Dets = {Det(1, QStringLiteral("X-1"), QStringLiteral("BROCA"))};
    segunda.Cobr = QStringLiteral("<cobr><fat><nFat>789</nFat></fat><dup><nDup>1</nDup><dVenc>2023-06-01</dVenc>"
                                  "<vDup>10.00</vDup></dup></cobr>");
    Carregar(segunda);
    EXPECT_EQ(PreLan->cdsDados.RecordCount(), 1);
    EXPECT_EQ(Dado("nNF"), u"789");
    EXPECT_EQ(Itens("cProd"), u"X-1");
    EXPECT_EQ(Coluna(PreLan->cdsDuplicatas, "nFat"), u"789");
}

// A file that is no whole note is refused before anything is replaced: the
// rows of the previous reading stay.
TEST_F(TLeituraNFeTest, ArquivoIncompletoRecusadoSemTocarNaLeituraAnterior) {
    Carregar(TNFe());
    ASSERT_EQ(Itens("cProd"), u"P-100");
    struct {
        const char* Caso;
        std::function<void(TNFe&)> Alterar;
        const char* Mensagem;
    } const casos[] = {
        {"sem ide", [](TNFe& n) { n.Ide.clear(); }, "O XML não contém o grupo ide"},
        {"sem emit", [](TNFe& n) { n.ComEmit = false; }, "O XML não contém o grupo emit"},
        {"sem dest", [](TNFe& n) { n.Dest.clear(); }, "O XML não contém o grupo dest"},
        {"sem det", [](TNFe& n) { n.Dets.clear(); }, "O XML não contém o grupo det"},
        {"sem protNFe", [](TNFe& n) { n.Prot.clear(); }, "O XML não contém o grupo protNFe"},
        {"DOCTYPE", [](TNFe& n) { n.Prologo = QStringLiteral("<!DOCTYPE nfeProc [<!ENTITY a \"b\">]>"); },
         "Documento XML recusado: ele traz uma declaração DOCTYPE, que documentos fiscais eletrônicos não usam. "
         "Confira a origem do arquivo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TNFe nota;
        c.Alterar(nota);
        EXPECT_EQ(Erro([&] { Carregar(nota); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Itens("cProd"), u"P-100");
    }
    // A document of another kind.
    QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("outro.xml")), "<NFe><infNFe/></NFe>");
    EXPECT_EQ(Erro([&] { PreLan->CarregarXML(Pasta.Arquivo(QStringLiteral("outro.xml"))); }),
              u"O arquivo informado não é um documento xml válido de uma Nota Fiscal Eletrônica");
    EXPECT_EQ(Erro([&] { PreLan->CarregarXML(Pasta.Arquivo(QStringLiteral("nenhum.xml"))); }),
              u"O arquivo não foi localizado.");
}

// The protocol is not signed: only SEFAZ's authorisation of this very note,
// in its environment, lets the note in; a refusal names the protocol's value
// and the note's, and leaves the previous reading whole.
TEST_F(TLeituraNFeTest, SoProtocoloQueAutorizaEstaNotaNoSeuAmbiente) {
    TNFe anterior;
    anterior.Dets = {Det(1, QStringLiteral("X-1"), QStringLiteral("ANTERIOR"))};
    Carregar(anterior);
    const QString outraChave = QStringLiteral("35230511222333000181550010000009991876543219");
    const auto protocolo = [](TNFe& n, const QString& De, const QString& Para) { n.Prot.replace(De, Para); };
    struct {
        const char* Caso;
        std::function<void(TNFe&)> Alterar;
        QString Mensagem;
    } const casos[] = {
        {"denegada",
         [&](TNFe& n) {
             protocolo(n, QStringLiteral("<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"),
                       QStringLiteral("<cStat>302</cStat><xMotivo>Uso Denegado</xMotivo>"));
         },
         QStringLiteral("NF-e do fornecedor: linha 2, campo cStat: o protocolo não autoriza o uso da nota: situação "
                        "'302' (Uso Denegado); só é aceita a nota autorizada (100 ou 150)")},
        {"sem situação", [&](TNFe& n) { protocolo(n, QStringLiteral("<cStat>100</cStat>"), QString()); },
         QStringLiteral("NF-e do fornecedor: linha 2, campo cStat: o protocolo não autoriza o uso da nota: situação "
                        "'' (Autorizado o uso da NF-e); só é aceita a nota autorizada (100 ou 150)")},
        {"protocolo de outra chave", [&](TNFe& n) { protocolo(n, NFeFornecedorTeste::Chave, outraChave); },
         QStringLiteral("NF-e do fornecedor: linha 2, campo chNFe: o protocolo é da chave '%1', mas a nota assinada "
                        "é da chave %2")
             .arg(outraChave, NFeFornecedorTeste::Chave)},
        {"protocolo de outro ambiente",
         [&](TNFe& n) { protocolo(n, QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>1</tpAmb>")); },
         QStringLiteral("NF-e do fornecedor: linha 2, campo tpAmb: o protocolo é do ambiente 1 (produção), mas a "
                        "nota é do ambiente 2 (homologação)")},
        {"nota sem chave no Id", [&](TNFe& n) { n.ChaveAcesso = QStringLiteral("1"); },
         QStringLiteral("NF-e do fornecedor: linha 2, campo Id: a nota não traz uma chave de acesso válida ('NFe1')")},
        {"sem infProt", [&](TNFe& n) { n.Prot = QStringLiteral("<protNFe versao=\"4.00\"><outro/></protNFe>"); },
         QStringLiteral("O XML não contém o grupo infProt")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TNFe nota;
        c.Alterar(nota);
        EXPECT_EQ(Erro([&] { Carregar(nota); }), c.Mensagem);
        EXPECT_EQ(Itens("cProd"), u"X-1");
    }
    // A consulted authorisation (150) of the note itself is read.
    TNFe consultada;
    protocolo(consultada, QStringLiteral("<cStat>100</cStat>"), QStringLiteral("<cStat>150</cStat>"));
    Carregar(consultada);
    EXPECT_TRUE(PreLan->Lido());
    EXPECT_EQ(Dado("chNFe"), NFeFornecedorTeste::Chave);
}

// A note already entered cannot come in again under a protocol whose key was
// edited: the key kept and checked is the one the supplier signed.
TEST_F(TLeituraNFeTest, ChaveEditadaNoProtocoloNaoLancaANotaDuasVezes) {
    PreLan->CadastrarUnidades = [](const std::vector<QStringList>&) { return true; };
    Carregar(TNFe());
    EXPECT_EQ(Dado("chNFe"), NFeFornecedorTeste::Chave);
    Executar(QStringLiteral("insert into notas (id, tipo, chave_acesso) values (1, 'E', :c)"),
             {{QStringLiteral("c"), NFeFornecedorTeste::Chave}});
    TNFe editada;
    const QString outraChave = QStringLiteral("35230511222333000181550010000004561876543211");
    editada.Prot.replace(NFeFornecedorTeste::Chave, outraChave);
    EXPECT_TRUE(Erro([&] { Carregar(editada); }).contains(outraChave));
    // Whatever the protocol's field says, the confirmation asks about the signed key.
    Carregar(TNFe());
    PreLan->cdsDados.Edit();
    PreLan->cdsDados.FieldByName(QStringLiteral("infProt_chNFe")).SetAsString(outraChave);
    PreLan->cdsDados.Post();
    int pedido = 0;
    EXPECT_EQ(Erro([&] { PreLan->ValidarConfirmacao(pedido); }), u"Nota fiscal já lançada no sistema");
}

// A value that is no number names its line and field; the reading stops
// and the note cannot be confirmed.
TEST_F(TLeituraNFeTest, NumeroInvalidoNomeiaLinhaECampo) {
    TNFe nota;
    nota.Dets = {Det(1, QStringLiteral("P-100"), QStringLiteral("PARAFUSO"), QStringLiteral("3"),
                     QStringLiteral("1.0"))
                     .replace(QStringLiteral("<vProd>10.00</vProd>"), QStringLiteral("\n<vProd>dez</vProd>"))};
    EXPECT_EQ(Erro([&] { Carregar(nota); }), u"NF-e do fornecedor: linha 3, campo vProd: 'dez' não é um número");
    EXPECT_FALSE(PreLan->Lido());
    nota.Dets = {Det(1, QStringLiteral("P-100"), QStringLiteral("PARAFUSO"), QStringLiteral("1e300"))};
    EXPECT_EQ(Erro([&] { Carregar(nota); }), u"NF-e do fornecedor: linha 2, campo qCom: valor fora do limite");
}

// An issuer by CPF that is no supplier stops the reading: header and items
// are there, the instalments are not, and the note cannot be confirmed.
TEST_F(TLeituraNFeTest, EmitentePorCPFNaoCadastradoInterrompe) {
    TNFe nota;
    nota.Emitente = QStringLiteral("<CPF>12345678909</CPF>");
    EXPECT_EQ(Erro([&] { Carregar(nota); }),
              u"Não é possível continuar. O fornecedor não está cadastrado no sistema");
    EXPECT_FALSE(PreLan->Lido());
    EXPECT_EQ(Dado("emit_CPF"), u"12345678909");
    EXPECT_EQ(PreLan->cdsItens.RecordCount(), 1);
    EXPECT_EQ(PreLan->cdsDuplicatas.RecordCount(), 0);
    EXPECT_EQ(PreLan->GetDocumentoEmitente(), u"12345678909");
}

// An unknown firm is offered for registration: Yes registers it as a firm
// with its state registration and the note number in its notes; the
// recipient of another CNPJ is only warned about.
TEST_F(TLeituraNFeTest, FornecedorDesconhecidoCadastradoNaLeitura) {
    Executar(QStringLiteral("update fornecedor set acgc = '00000000000191' where acodfornecedor = 7"));
    TNFe nota;
    nota.Dest.replace(NFeFornecedorTeste::CNPJEmpresa, QStringLiteral("99999999000191"));
    Respostas = {IDOK, IDYES};
    Carregar(nota);
    ASSERT_EQ(Perguntas.size(), 2);
    EXPECT_TRUE(Perguntas[0].startsWith(u"Carregar XML: Atenção! O CNPJ do destinatário"));
    EXPECT_EQ(Perguntas[1], u"Cadastrar Fornecedor: Fornecedor não está cadastrado no sistema. Deseja cadastrá-lo agora?");
    EXPECT_TRUE(PreLan->Lido());
    EXPECT_EQ(Valor(QStringLiteral("select atipo || '|' || acgc || '|' || acgf || '|' || arazaosocial || '|' || "
                                   "observacoes from fornecedor where acgc = '11222333000181'")),
              u"J|11222333000181|111222333444|ATACADO PARAFUSO LTDA|Cadastro realizado via Pré-lançamento da NFe "
              u"No.:       456");
    // No goes on without a supplier.
    Executar(QStringLiteral("delete from fornecedor where acgc = '11222333000181'"));
    Perguntas.clear();
    Respostas = {IDNO};
    Carregar(TNFe());
    EXPECT_TRUE(PreLan->Lido());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from fornecedor where acgc = '11222333000181'")), u"0");
}

}  // namespace

namespace {

// The demo notes, signed by the test CA, through the whole pre-entry: the
// file check, a known supplier with a linked and an unknown product, the
// registration of the unknown one, the confirmation; then an unknown
// supplier registered from its note.
class TNotasDemonstracaoTest : public TBancoRecebimento {
protected:
    TNotasDemonstracaoTest() {
        Executar(QStringLiteral("update cademp set acgc = '11222333000181' where acodemp = '1'"));
        Executar(QStringLiteral("update fornecedor set acgc = '45678901000175' where acodfornecedor = 7"));
        Executar(QStringLiteral("insert into produtos_fornecedor (acodproduto, acodproduto_fornecedor, cnpj_fornecedor) "
                                "values ('0010', 'FX-18', '45678901000175')"));
        GetLocalConfig().SetPastaSchemasNFe(QdTeste::PastaEsquemas());
        PreLan->CadastrarUnidades = [](const std::vector<QStringList>&) { return true; };
    }
    static QString Arquivo(const char* Nome) {
        return qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/nfe_fornecedor/") + QLatin1String(Nome);
    }
};

TEST_F(TNotasDemonstracaoTest, FornecedorConhecidoComProdutoDesconhecido) {
    PreLan->VerificarECarregarXML(Arquivo("nfe_dispafer_produto_desconhecido.xml"));
    ASSERT_TRUE(PreLan->Lido());
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_EQ(Itens("cProd"), u"FX-18;FX-999");
    EXPECT_EQ(Itens("ACODPRODUTO"), u"0010;");
    int pedido = 0;
    Respostas = {IDYES};
    PreLan->CadastrarProdutosPorCompra = [this](TCadProdutosPorCompra& Cadastro) {
        Parametro(QStringLiteral("qtdedigcodproduto = 0, pode_cad_prod_sem_ncm = 'T'"));
        Cadastro.cdsItens.First();
        Cadastro.cdsItens.Edit();
        Cadastro.cdsItens.FieldByName(QStringLiteral("COD_PRODUTO_QD")).SetAsString(QStringLiteral("7001"));
        Cadastro.cdsItens.FieldByName(QStringLiteral("ASITUACAOTRIB")).SetAsString(QStringLiteral("060"));
        Cadastro.cdsItens.Post();
        return Cadastro.Gravar();
    };
    EXPECT_EQ(Erro([&] { PreLan->ValidarConfirmacao(pedido); }),
              u"Nem todos os itens foram associados a um produto interno");
    EXPECT_EQ(Itens("ACODPRODUTO"), u"0010;7001");
    EXPECT_EQ(Erro([&] { PreLan->ValidarConfirmacao(pedido); }), u"<nada>");
}

TEST_F(TNotasDemonstracaoTest, FornecedorDesconhecidoCadastradoPelaNota) {
    Respostas = {IDYES};
    PreLan->VerificarECarregarXML(Arquivo("nfe_fornecedor_desconhecido.xml"));
    EXPECT_EQ(Perguntas.value(0),
              u"Cadastrar Fornecedor: Fornecedor não está cadastrado no sistema. Deseja cadastrá-lo agora?");
    EXPECT_EQ(Valor(QStringLiteral("select atipo || atipocadastro from fornecedor where acgc = '12345678000195'")), u"JF");
}

}  // namespace
