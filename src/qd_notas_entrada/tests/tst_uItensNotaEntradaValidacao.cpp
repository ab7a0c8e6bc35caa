// The checks of an entry note's items: the field validators while typing,
// the checks of every item before the save, and the grid's colours and keys.
#include "ItensEntradaTeste.h"

#include <uAppCoreExcecoes.h>
#include <uQD_Classes.h>
#include <uTypes.h>

#include <gtest/gtest.h>

namespace tst_uItensNotaEntradaValidacao_impl {

class ValidacaoEntrada : public TItensEntradaTeste {
protected:
    ValidacaoEntrada() { Produtos(); }
    // An entry item that passes every check; the case then changes it.
    void ItemValido() {
        // The product fills the NCM, the CST, the ICMS rate and PIS/COFINS "50".
        NovoItem(2, 10, {{"ACODPRODUTO", "900001"}, {"AUNIDADE", "UN"}, {"CST_A_NF", "0"}, {"CST_B_NF", "00"}});
    }
    // The message ValidarItem gives for the current item, or "" when it passes.
    QString Validar() {
        try {
            Nota->ValidarItem(Itens);
            return QString();
        } catch (const Exception& E) {
            return E.Message();
        }
    }
};

struct TCasoItem {
    const char* Nome;
    TValores Cabecalho;
    TValores Item;
    const char* Detalhe;  // "" when the item passes
};

const TCasoItem CasosItem[] = {
    {"ItemValidoPassa", {}, {}, ""},
    {"NCMNaoCadastrado",
     {},
     {{"COD_NCM", "99999999"}},
     "O código NCM não foi informado corretamente ou não está cadastrado."},
    // The situation part of the CST decides, so a three-character CST is checked.
    {"AliquotaDeICMSZeradaNaSituacao00",
     {},
     {{"NPERCICMS", 0.0}},
     "Alíquota de ICMS não informada. Verifique se o CST está sendo informado corretamente ou informe a aliquota "
     "corretamente."},
    {"AliquotaZeradaNaSituacao40Passa", {}, {{"CST", "040"}, {"NPERCICMS", 0.0}}, ""},
    {"FatorDeReducaoComFolgaPassa", {}, {{"NFATOR_RED", 1.0005}}, ""},
    {"FatorDeReducaoAcimaDeUm",
     {},
     {{"NFATOR_RED", 1.01}},
     "Fator de redução inválido, deve ser maior que 0(zero) e menor ou igual a 1(um)."},
    {"FatorDeReducaoZero",
     {},
     {{"NFATOR_RED", 0.0}},
     "Fator de redução inválido, deve ser maior que 0(zero) e menor ou igual a 1(um)."},
    {"SimplesNacional101Passa", {}, {{"CST_B_NF", "101"}}, ""},
    {"SituacaoDaNota99",
     {},
     {{"CST_B_NF", "99"}},
     "CST B NF (Situação tributária da mercadoria) inválido. Verifique e tente novamente."},
    {"OrigemDaNotaVazia",
     {},
     {{"CST_A_NF", ""}},
     "CST A NF (Origem da mercadoria) inválido. Verifique e tente novamente."},
    {"PISDeSaidaNaEntrada", {}, {{"CST_PIS", "01"}}, "CST PIS inválido para nota de entrada"},
    {"DevolucaoCom50PedeO98",
     {{"ATIPO", "03"}},
     {},
     "CST PIS inválido para o tipo de nota que está sendo lançado. Tente o CST 98 (Outras Entradas) ou 99 (Outras "
     "Operações)"},
    {"DevolucaoCom98Passa", {{"ATIPO", "03"}}, {{"CST_PIS", "98"}, {"CST_COFINS", "98"}}, ""},
    {"PIS73ComAliquota",
     {},
     {{"CST_PIS", "73"}, {"PERC_PIS", 1.65}},
     "O CST PIS '73' indica uma operação com alíquota zero"},
    {"CreditoDeCOFINSSemAliquota",
     {},
     {{"PERC_COFINS", 0.0}},
     "Percentual do COFINS não informado. Informação necessária para gerar o SPED Fiscal"},
    {"CreditoSemAliquotaNoRomaneioPassa", {{"MODELO", "00"}}, {{"PERC_COFINS", 0.0}}, ""},
    {"SaidaComPIS50", {{"TIPO", "S"}}, {}, "CST PIS inválido para nota de saída"},
    {"SaidaComPIS99Passa", {{"TIPO", "S"}}, {{"CST_PIS", "99"}, {"CST_COFINS", "99"}}, ""},
    {"SaidaComPIS01SemBase",
     {{"TIPO", "S"}},
     {{"CST_PIS", "01"}, {"CST_COFINS", "99"}, {"VR_BASE_PIS", Dinheiro(0)}},
     "Vr. da Base do PIS não informada. Informação necessária para gerar o SPED Fiscal"},
    {"SemUnidade", {}, {{"AUNIDADE", ""}}, "A unidade do produto deve ser informada."},
    {"DescontoIgualAoSubtotal",
     {},
     {{"NVALORDESC", Dinheiro(20)}},
     "O valor do desconto deve ser menor que o subtotal."},
    // A note of species "R" skips the fiscal rules but not unit and discount.
    {"EspecieRPulaAsRegrasFiscais", {{"ESPECIE", "R"}}, {{"NFATOR_RED", 1.01}, {"CST_B_NF", "99"}}, ""},
    {"EspecieRAindaPedeAUnidade", {{"ESPECIE", "R"}}, {{"AUNIDADE", ""}}, "A unidade do produto deve ser informada."},
};

class ValidarItemPorCaso : public ValidacaoEntrada, public testing::WithParamInterface<TCasoItem> {};

TEST_P(ValidarItemPorCaso, Mensagem) {
    const TCasoItem& c = GetParam();
    ItemValido();
    Cabecalho(c.Cabecalho);
    Itens.Edit();
    // The fiscal data as typed, without the reactions that would derive it.
    Nota->Contexto().CalcAuto = false;
    Escrever(c.Item);
    const QString detalhe = QString::fromUtf8(c.Detalhe);
    const QString m = Validar();
    if (detalhe.isEmpty()) {
        EXPECT_EQ(m, QString());
    }
    else
        EXPECT_TRUE(m.endsWith(detalhe)) << m.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ValidarItemPorCaso, testing::ValuesIn(CasosItem),
                         [](const testing::TestParamInfo<TCasoItem>& I) { return std::string(I.param.Nome); });

TEST_F(ValidacaoEntrada, AMensagemNomeiaOProdutoEONCM) {
    ItemValido();
    Itens.Edit();
    Escrever({{"CST_PIS", "01"}});
    EXPECT_EQ(Validar(),
              QString::fromUtf8("Produto: 900001 (PS-14) - PARAFUSO SEXTAVADO 1/4 NCM: 73181500\r\nDetalhes: CST PIS "
                                "inválido para nota de entrada"));
    Escrever({{"CST_PIS", "50"}, {"NFATOR_RED", 2.0}});
    EXPECT_EQ(Validar(),
              QString::fromUtf8("Produto: 900001 (PS-14) - PARAFUSO SEXTAVADO 1/4\r\nDetalhes: Fator de redução "
                                "inválido, deve ser maior que 0(zero) e menor ou igual a 1(um)."));
}

TEST_F(ValidacaoEntrada, CSTDoItem) {
    struct {
        const char* CST;
        bool Aceito;
    } const casos[] = {{"", true},     {"000", true},  {"260", true}, {"06", false},
                       {"099", false}, {"900", false}, {"9", false}};
    for (const auto& c : casos) {
        const QString cst = QString::fromLatin1(c.CST);
        try {
            TItensNotaEntrada::ValidarCST(cst, QStringLiteral("900001"));
            EXPECT_TRUE(c.Aceito) << c.CST;
        } catch (const uQD_Classes::EValidationError& E) {
            EXPECT_FALSE(c.Aceito) << c.CST;
            EXPECT_EQ(E.Message(), QString::fromUtf8("CST (%1) inválido, Produto: 900001").arg(cst));
        }
    }
}

// A rate outside 0..100 shows its box and the edit is abandoned silently,
// the field keeping its value; a negative value is refused with a message.
TEST_F(ValidacaoEntrada, FaixasDosPercentuaisEValores) {
    ItemValido();
    Itens.Edit();
    Escrever({{"NPERCICMS", 100.0}});
    EXPECT_DOUBLE_EQ(Nr("NPERCICMS"), 100);
    EXPECT_THROW(Escrever({{"NPERCICMS", 100.01}}), EAbort);
    EXPECT_DOUBLE_EQ(Nr("NPERCICMS"), 100);
    ASSERT_EQ(Mensagens.size(), 1);
    EXPECT_EQ(Mensagens[0], QString::fromUtf8("Validar Percentual: Valor 100,01% fora da faixa esperada: 0..100%.\r\n"
                                              "Campo: NPERCICMS\r\nProduto: 900001-PARAFUSO SEXTAVADO 1/4"));
    EXPECT_THROW(Escrever({{"NPERCFRETE", -1.0}}), EAbort);
    EXPECT_TRUE(
        Mensagens.last().startsWith(QString::fromUtf8("Validar Percentual: Percentual não pode ser negativo.")));
    try {
        Escrever({{"VR_ICMS", Dinheiro(-0.01)}});
        FAIL() << "aceitou";
    } catch (const uQD_Classes::EValidationError& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Valor inválido. Não pode ser negativo"));
    }
    EXPECT_THROW(Escrever({{"NQTDE", -1.0}}), uQD_Classes::EValidationError);
}

TEST_F(ValidacaoEntrada, CoresDaGradeDeItens) {
    struct {
        const char* CST;
        const char* CFOP;
        const char* Status;
        TCorItemNota Cor;
    } const casos[] = {{"060", "5102", "E", TCorItemNota::Vermelha}, {"060", "5405", "E", TCorItemNota::Preta},
                       {"000", "5405", "E", TCorItemNota::Vermelha}, {"000", "1102", "E", TCorItemNota::Preta},
                       {"", "1102", "E", TCorItemNota::Vermelha},    {"060", "3102", "E", TCorItemNota::Inalterada},
                       {"", "", "C", TCorItemNota::Cancelado}};
    ItemValido();
    Itens.Edit();
    for (const auto& c : casos) {
        Escrever({{"CST", c.CST}, {"CFOP", c.CFOP}, {"ASTATUS", c.Status}});
        EXPECT_EQ(TItensNotaEntrada::CorItem(Itens), c.Cor) << c.CST << " " << c.CFOP;
    }
}

TEST_F(ValidacaoEntrada, TeclasDasColunasDaGrade) {
    Nota->Contexto().QtdeDigCodProduto = 6;
    struct {
        const char* Coluna;
        char16_t Tecla;
        char16_t Resultado;  // 0: dropped
    } const casos[] = {{"AUNIDADE", u'c', u'C'},    {"ACODBARRAS", u'x', u'X'}, {"AREFERENCIA", u'a', u'A'},
                       {"AREFERENCIA", u'/', u'/'}, {"AREFERENCIA", u'#', 0},   {"ACODPRODUTO", u'a', 0},
                       {"ACODPRODUTO", u'7', u'7'}, {"COD_NCM", u'a', 0},       {"CST", u'x', 0},
                       {"CFOP", u'\b', u'\b'},      {"CST_PIS", u'5', u'5'},    {"DESCR_SERVICO", u'a', u'a'},
                       {"CST_A_NF", u'x', 0},       {"CST_B_NF", u'-', 0},      {"CST_B_NF", u'1', u'1'}};
    for (const auto& c : casos)
        EXPECT_EQ(Nota->FiltrarTeclaItem(QString::fromLatin1(c.Coluna), QChar(c.Tecla)), QChar(c.Resultado))
            << c.Coluna << " " << char(c.Tecla);
    Nota->Contexto().QtdeDigCodProduto = 0;
    EXPECT_EQ(Nota->FiltrarTeclaItem(QStringLiteral("ACODPRODUTO"), QChar(u'a')), QChar(u'A'));
    // The header's totals take no minus sign.
    EXPECT_EQ(TItensNotaEntrada::FiltrarTeclaTotal(QChar(u'-')), QChar());
    EXPECT_EQ(TItensNotaEntrada::FiltrarTeclaTotal(QChar(u',')), QChar(u','));
}

TEST_F(ValidacaoEntrada, ColunasDeIdentificacaoPorEsquema) {
    struct {
        int Digitos;
        bool Referencia, Barras;
        bool Codigo, Ref, CodBarras;
    } const casos[] = {{6, false, false, true, false, false},
                       {6, true, false, false, true, false},
                       {0, false, true, false, false, true},
                       {0, false, false, true, true, true}};
    for (const auto& c : casos) {
        Nota->Contexto().QtdeDigCodProduto = c.Digitos;
        Nota->Contexto().ReferenciaOuCodigo = c.Referencia;
        Nota->Contexto().UsarCodBarras = c.Barras;
        const TColunasIdentificacao v = Nota->ColunasIdentificacao();
        EXPECT_EQ(v.Codigo, c.Codigo);
        EXPECT_EQ(v.Referencia, c.Ref);
        EXPECT_EQ(v.CodigoBarras, c.CodBarras);
    }
}

// Every item with an unregistered NCM offers its registration; Yes opens it
// with the code and the item's product.
TEST_F(ValidacaoEntrada, NCMNaoCadastradoOfereceOCadastro) {
    QStringList abertos;
    Nota->OnCadastrarNCM = [&abertos](const QString& NCM, const QString& Produto) { abertos << NCM + u'/' + Produto; };
    NovoItem(1, 10, {{"ACODPRODUTO", "900001"}, {"AUNIDADE", "UN"}});
    EXPECT_TRUE(abertos.isEmpty());
    NovoItem(1, 10, {{"ACODPRODUTO", "900002"}, {"AUNIDADE", "LT"}, {"COD_NCM", "84719012"}});
    EXPECT_EQ(abertos, QStringList{QStringLiteral("84719012/900002")});
    EXPECT_EQ(Mensagens.last(), QString::fromUtf8("Cadastro de NCM: NCM não cadastrado. Deseja cadastrá-lo agora?"));
}

}  // namespace tst_uItensNotaEntradaValidacao_impl
