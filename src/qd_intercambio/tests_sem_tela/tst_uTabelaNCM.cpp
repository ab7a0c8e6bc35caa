// The NCM table file import, the CEST file and the update from the public
// nomenclature, on a database of their own.
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <Cp1252.h>
#include <QdServidorHttp.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAtualizadorTabelaNCM.h>
#include <uImportadorNCM.h>
#include <uTabelaCEST.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tst_uTabelaNCM_impl {

using QdTeste::TRespostaHttp;
using QdTeste::TServidorHttp;

class TTabelaNCMTest : public TBancoNegocio {
protected:
    QString Arquivo() const { return FPasta.Arquivo(QStringLiteral("ncm.csv")); }
    bool Importar(const QStringList& Linhas) {
        QByteArray bytes;
        for (const QString& l : Linhas) bytes += l.toUtf8() + "\r\n";
        QdTeste::GravarArquivo(Arquivo(), bytes);
        TImportadorNCM importador(Estrategia);
        return importador.Execute(Arquivo(), false);
    }
    QStringList Erros() const {
        const QString texto = Cp1252::Decode(QdTeste::LerArquivo(TFileImporter::ArquivoErros(Arquivo())));
        return texto.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    }
    // codigo, descricao, aunidade, perc_ipi, vigência, tabela_oficial, perc_pis, cest, observacoes.
    QList<fb::Row> Linhas() {
        return Consultar(QStringLiteral(
            "select codigo, descricao, aunidade, perc_ipi, dt_vigencia_ini, dt_vigencia_fin, tabela_oficial, "
            "perc_pis, cest, observacoes, dt_ult_atlz from tabela_ncm order by codigo"));
    }
    QdTeste::TPastaTemporaria FPasta;
    std::shared_ptr<TImportNCMStrategy> Estrategia = std::make_shared<TImportNCMStrategy>();
};

// A clean file is written whole: every row official and stamped, an empty date
// stored as Null, an existing code updated in place with its PIS rate and CEST
// kept.
TEST_F(TTabelaNCMTest, ACleanFileIsWrittenAndKeepsTheTaxColumnsOfExistingCodes) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao, perc_pis, cest, tabela_oficial) "
                            "values ('01012100', 'ANTIGA', 1.65, '0100100', 'F')"));
    ASSERT_TRUE(Importar({QStringLiteral("01012100;Reprodutores de raça pura;UN;0;01/04/2022;;D'Ávila"),
                          QStringLiteral("87082999;Outras partes;KG;6.5;;31/12/2027;")}));
    EXPECT_EQ(Estrategia->Gravados(), 2);
    const QList<fb::Row> linhas = Linhas();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].value(1).toString(), QStringLiteral("Reprodutores de raça pura"));
    EXPECT_EQ(linhas[0].value(2).toString(), QStringLiteral("UN"));
    EXPECT_EQ(VarToDateTime(linhas[0].value(4)), EncodeDate(2022, 4, 1));
    EXPECT_TRUE(linhas[0].value(5).isNull());
    EXPECT_EQ(linhas[0].value(6).toString(), QStringLiteral("T"));
    EXPECT_DOUBLE_EQ(linhas[0].value(7).toDouble(), 1.65);
    EXPECT_EQ(linhas[0].value(8).toString(), QStringLiteral("0100100"));
    EXPECT_EQ(linhas[0].value(9).toString(), QStringLiteral("D'Ávila"));
    EXPECT_DOUBLE_EQ(linhas[1].value(3).toDouble(), 6.5);
    EXPECT_TRUE(linhas[1].value(4).isNull());
    EXPECT_EQ(VarToDateTime(linhas[1].value(5)), EncodeDate(2027, 12, 31));
    for (const fb::Row& r : linhas) EXPECT_FALSE(r.value(10).isNull());
}

// A file with any bad line writes nothing and lists its failures, each with
// its line number; a wrong field count stops the reading at that line.
TEST_F(TTabelaNCMTest, AFileWithErrorsWritesNothingAndListsEveryFailure) {
    const QString bom = QStringLiteral("01012100;Cavalos;UN;0;;;");
    struct {
        const char* Caso;
        QStringList Linhas;
        QStringList Erros;
    } const casos[] = {
        {"decimal comma and a missing description, both reported",
         {bom, QStringLiteral("01012900;Outros;UN;6,5;;;"), QStringLiteral("01013000;;UN;0;;;")},
         {QStringLiteral("0000000002: O campo \"Ipi%\" (posição 4) contém um valor inválido (6,5). O campo suporta "
                         "apenas números. Formato = N(26)"),
          QStringLiteral("0000000003: O campo Descrição (posição 2) é obrigatório.")}},
        {"six fields stop the reading",
         {bom, QStringLiteral("01012900;Outros;UN;0;;"), QStringLiteral("01013000;Asininos;UN;0;;;")},
         {QStringLiteral("0000000002: Layout do arquivo inválido"),
          QStringLiteral("0000000002: Estrutura do arquivo inválida. Verifique se a estrutura do arquivo obedece a "
                         "sequencia de registros esperada")}},
        {"a date that does not exist",
         {bom, QStringLiteral("01012900;Outros;UN;0;31/02/2024;;")},
         {QStringLiteral("0000000002: O campo \"Início da Vigência\" (posição 5) contém um valor inválido "
                         "(31/02/2024). Informe a data no formato dd/mm/aaaa.")}},
        {"a code longer than eight characters",
         {QStringLiteral("0101.21.00;Cavalos;UN;0;;;")},
         {QStringLiteral("0000000001: O campo \"Código\" (posição 1) contém um valor inválido. O tamanho máximo do "
                         "campo é de 8 caracteres"),
          QStringLiteral("0000000001: O campo \"Código\" (posição 1) contém um valor inválido (0101.21.00). O campo "
                         "contém mais caracteres (10) do que é permitido (8)")}},
        {"a letter in the code",
         {bom, QStringLiteral("0101A900;Outros;UN;0;;;")},
         {QStringLiteral("0000000002: O campo \"Código\" (posição 1) contém um valor inválido (0101A900). O código NCM "
                         "deve conter apenas algarismos")}},
        {"negative, 1 000 % and 1e300 rates",
         {bom, QStringLiteral("01012900;Outros;UN;-5;;;"), QStringLiteral("01013000;Asininos;UN;1000;;;"),
          QStringLiteral("01019000;Outros;UN;1e300;;;")},
         {QStringLiteral("0000000002: O campo \"Ipi%\" (posição 4) contém um valor inválido (-5). A alíquota do IPI "
                         "deve estar entre 0 e 300%"),
          QStringLiteral("0000000003: O campo \"Ipi%\" (posição 4) contém um valor inválido (1000). A alíquota do IPI "
                         "deve estar entre 0 e 300%"),
          QStringLiteral("0000000004: O campo \"Ipi%\" (posição 4) contém um valor inválido (1e300). A alíquota do IPI "
                         "deve estar entre 0 e 300%")}},
        {"a validity that ends before it starts",
         {bom, QStringLiteral("01012900;Outros;UN;0;01/02/2024;31/01/2024;")},
         {QStringLiteral("0000000002: O campo \"Fim da Vigência\" (posição 6) contém um valor inválido (31/01/2024). "
                         "O fim da vigência é anterior ao início (01/02/2024)")}},
        {"a code given twice",
         {bom, QStringLiteral("01012900;Outros;UN;0;;;"), QStringLiteral("01012100;Cavalos de novo;UN;5;;;")},
         {QStringLiteral("0000000003: Registro duplicado: o código 01012100 já consta na linha 1")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_FALSE(Importar(c.Linhas));
        const QStringList erros = Erros();
        for (const QString& e : c.Erros) EXPECT_TRUE(erros.contains(e)) << erros.join(u'\n').toStdString();
        EXPECT_EQ(erros.size(), c.Erros.size()) << erros.join(u'\n').toStdString();
        EXPECT_TRUE(Linhas().isEmpty());
    }
}

TEST_F(TTabelaNCMTest, AnEmptyFileSucceedsAndWritesNothing) {
    QdTeste::GravarArquivo(Arquivo(), {});
    TImportadorNCM importador(Estrategia);
    EXPECT_TRUE(importador.Execute(Arquivo(), false));
    EXPECT_FALSE(QFile::exists(TFileImporter::ArquivoErros(Arquivo())));
    EXPECT_TRUE(Linhas().isEmpty());
}

// A row another session holds takes the whole file back ("nowait").
TEST_F(TTabelaNCMTest, ALockedRowRollsTheWholeFileBack) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('87082999', 'ANTIGA')"));
    IConnectionSessionPtr outra = NovaSessaoIniciada();
    IConsultaPtr q = outra->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("update tabela_ncm set descricao = 'PRESA' where codigo = '87082999'"));
    q->Execute();
    EXPECT_ANY_THROW(Importar({QStringLiteral("01012100;Cavalos;UN;0;;;"),
                               QStringLiteral("87082999;Outras partes;KG;0;;;")}));
    outra->Rollback();
    const QList<fb::Row> linhas = Linhas();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].value(1).toString(), QStringLiteral("ANTIGA"));
}

// "Interromper" between two codes takes back the codes already written.
TEST_F(TTabelaNCMTest, AnInterruptedImportWritesNothing) {
    int perguntas = 0;
    Estrategia->Interrompido = [&] { return ++perguntas == 2; };
    EXPECT_THROW(Importar({QStringLiteral("01012100;Cavalos;UN;0;;;"), QStringLiteral("01012900;Outros;UN;0;;;")}),
                 EAbort);
    EXPECT_EQ(perguntas, 2);
    EXPECT_TRUE(Linhas().isEmpty());
    EXPECT_EQ(Estrategia->Gravados(), 0);
}

// ---- The CEST file --------------------------------------------------------------

// The NCM column of the annexes lists chapters (2 digits), positions (4),
// subpositions (6) and items (8), punctuated or not; a code takes the CEST of
// its most specific listing.
TEST(TTabelaCEST, ACodeTakesTheCESTOfItsLongestPrefix) {
    const TTabelaCEST tabela = TTabelaCEST::Ler(QByteArrayLiteral("NCM;CEST\r\n"
                                                                  "8708;01.075.00\r\n"
                                                                  "8708.29.99;0101800\r\n"
                                                                  "3206;24.002.00\n"
                                                                  "320611;2400300\n"
                                                                  "22;0300100\n"
                                                                  "3206;2400250\n"),
                                                1);
    struct {
        const char* Codigo;
        const char* CEST;
    } const casos[] = {
        {"87082999", "0101800"}, {"8708.29.99", "0101800"}, {"87082910", "0107500"}, {"87089990", "0107500"},
        {"87071000", ""},        {"32061119", "2400300"},   {"32062000", "2400250"}, {"22030000", "0300100"},
        {"2", ""},               {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(tabela.CESTDoNCM(QString::fromLatin1(c.Codigo)), QString::fromLatin1(c.CEST));
    }
    EXPECT_EQ(tabela.Linhas().size(), 6);
    EXPECT_EQ(tabela.Linhas().first().Linha, 2);
}

// The whole file or nothing: the first bad line is refused with its number,
// header lines counted.
TEST(TTabelaCEST, ABadLineRefusesTheFileWithItsNumber) {
    struct {
        const char* Conteudo;
        const char* Mensagem;
    } const casos[] = {
        {"NCM;CEST\n8708;0107500\n870829990;0101800\n", "Código NCM inválido. Linha 3"},
        {"NCM;CEST\n8;0107500\n", "Código NCM inválido. Linha 2"},
        {"NCM;CEST\n8708;010750\n", "Código CEST inválido. Linha 2"},
        {"NCM;CEST\n8708;0107500\n\n8709;0107500\n", "O leiaute do arquivo não está correto. Linha 3"},
        {"NCM;CEST\n8708;0107500;X\n", "O leiaute do arquivo não está correto. Linha 2"},
        {"NCM;CEST\n8708\n", "O leiaute do arquivo não está correto. Linha 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Conteudo);
        try {
            (void)TTabelaCEST::Ler(QByteArray(c.Conteudo), 1);
            ADD_FAILURE() << "accepted";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
}

// ---- The update from the public nomenclature ------------------------------------

const QByteArray Nomenclatura = R"({"Data_Ultima_Atualizacao_NCM":"Vigente a partir de 01/04/2025","Nomenclaturas":[
 {"Codigo":"01","Descricao":"Animais vivos.","Data_Inicio":"01/04/2022","Data_Fim":"31/12/9999"},
 {"Codigo":"01.01","Descricao":"Cavalos, asininos e muares, vivos.","Data_Inicio":"01/04/2022","Data_Fim":"31/12/9999"},
 {"Codigo":"0101.2","Descricao":"- Cavalos:","Data_Inicio":"01/04/2022","Data_Fim":"31/12/9999"},
 {"Codigo":"0101.21.00","Descricao":"-- Reprodutores de raça pura","Data_Inicio":"01/04/2022","Data_Fim":"31/12/9999","Tipo_Ato_Ini":"Res Camex"},
 {"Codigo":"8708.29.99","Descricao":"Outras","Data_Inicio":"01/04/2022","Data_Fim":""}]})";

class TAtualizadorTest : public TTabelaNCMTest {
protected:
    std::unique_ptr<TAtualizadorTabelaNCM> Atualizador(const QString& Endereco) {
        auto config = std::make_shared<TConfiguration>();
        config->SetString(TRestJsonServerClient::ServerEndpointKey(), Endereco + QStringLiteral("/classif/api/publico"));
        auto a = std::make_unique<TAtualizadorTabelaNCM>(Connection->NovaSessao(),
                                                         std::make_shared<TRestJsonServerClient>(config),
                                                         FPasta.Caminho());
        a->SetPercentuais(1.65, 7.6);
        return a;
    }
    QString Copia() const { return FPasta.Arquivo(TAtualizadorTabelaNCM::NomeCopiaLocal()); }
    TServidorHttp Servidor;
};

// Only eight-digit codes are stored; a new code gets the company's rates and
// the default situations, an existing one keeps them and takes the new
// description, validity and official flag.
TEST_F(TAtualizadorTest, EightDigitCodesAreMergedFromThePortal) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao, perc_pis, codigo_cst_pis, tabela_oficial) "
                            "values ('87082999', 'ANTIGA', 0.65, '04', 'F')"));
    Servidor.Rota("GET", "/classif/api/publico/nomenclatura/download/json", TRespostaHttp::Json(200, Nomenclatura));
    EXPECT_EQ(Atualizador(Servidor.Endereco())->Atualizar(), 2);
    const QList<fb::Row> linhas = Consultar(QStringLiteral(
        "select codigo, descricao, dt_vigencia_ini, dt_vigencia_fin, tabela_oficial, perc_pis, perc_cofins, "
        "codigo_cst_pis, codigo_cst_cofins, codigo_cst_pis_entrada, codigo_cst_cofins_entrada, dt_ult_atlz "
        "from tabela_ncm order by codigo"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].value(0).toString(), QStringLiteral("01012100"));
    EXPECT_EQ(linhas[0].value(1).toString(), QStringLiteral("-- Reprodutores de raça pura"));
    EXPECT_EQ(VarToDateTime(linhas[0].value(2)), EncodeDate(2022, 4, 1));
    EXPECT_EQ(VarToDateTime(linhas[0].value(3)), EncodeDate(9999, 12, 31));
    EXPECT_DOUBLE_EQ(linhas[0].value(5).toDouble(), 1.65);
    EXPECT_DOUBLE_EQ(linhas[0].value(6).toDouble(), 7.6);
    EXPECT_EQ(linhas[0].value(7).toString(), QStringLiteral("01"));
    EXPECT_EQ(linhas[0].value(8).toString(), QStringLiteral("01"));
    EXPECT_EQ(linhas[0].value(9).toString(), QStringLiteral("70"));
    EXPECT_EQ(linhas[0].value(10).toString(), QStringLiteral("70"));
    EXPECT_EQ(linhas[1].value(1).toString(), QStringLiteral("Outras"));
    EXPECT_TRUE(linhas[1].value(3).isNull());
    EXPECT_EQ(linhas[1].value(4).toString(), QStringLiteral("T"));
    EXPECT_DOUBLE_EQ(linhas[1].value(5).toDouble(), 0.65);
    EXPECT_EQ(linhas[1].value(7).toString(), QStringLiteral("04"));
    for (const fb::Row& r : linhas) EXPECT_FALSE(r.value(11).isNull());
    EXPECT_TRUE(QFileInfo(Copia()).isFile());
}

// Every run asks the portal again, even with a copy of an earlier run beside
// the program; the copy is replaced by the new table.
TEST_F(TAtualizadorTest, EveryRunDownloadsAgainAndRefreshesTheCopy) {
    QdTeste::GravarArquivo(Copia(), R"({"Nomenclaturas":[{"Codigo":"99999999","Descricao":"VELHA"}]})");
    Servidor.Rota("GET", "/classif/api/publico/nomenclatura/download/json", TRespostaHttp::Json(200, Nomenclatura));
    auto a = Atualizador(Servidor.Endereco());
    a->Atualizar();
    a->Atualizar();
    EXPECT_EQ(Servidor.Pedidos().size(), 2);
    EXPECT_TRUE(a->Aviso().isEmpty());
    EXPECT_TRUE(Consultar(QStringLiteral("select 1 from tabela_ncm where codigo = '99999999'")).isEmpty());
    EXPECT_EQ(LerNomenclaturasNCM(QdTeste::LerArquivo(Copia())).size(), 5);
}

// Only a portal that cannot be reached falls back on the copy, and the run
// says so with the copy's date; without a copy the failure reaches the user.
TEST_F(TAtualizadorTest, AnUnreachablePortalFallsBackOnTheCopyAndSaysSo) {
    const QString recusado = TServidorHttp::EnderecoRecusado();
    EXPECT_THROW(Atualizador(recusado)->Atualizar(), Exception);
    EXPECT_TRUE(Linhas().isEmpty());

    QdTeste::GravarArquivo(Copia(), Nomenclatura);
    const QString data = QFileInfo(Copia()).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    auto a = Atualizador(recusado);
    EXPECT_EQ(a->Atualizar(), 2);
    EXPECT_TRUE(a->Aviso().contains(QStringLiteral("cópia local")));
    EXPECT_TRUE(a->Aviso().contains(data)) << a->Aviso().toStdString();

    // A server that answers with an error is no reason to use an old copy.
    Servidor.Rota("GET", "/classif/api/publico/nomenclatura/download/json", TRespostaHttp::Json(500, "{}"));
    EXPECT_THROW(Atualizador(Servidor.Endereco())->Atualizar(), Exception);
}

// A document that can't be read whole writes nothing and leaves the copy
// of the last good table alone.
TEST_F(TAtualizadorTest, ADocumentThatCannotBeReadWholeIsRefused) {
    struct {
        const char* Caso;
        QByteArray Corpo;
        const char* Trecho;
    } const casos[] = {
        {"no list", R"({"Nomenclatura":[]})", "não tem a lista \"Nomenclaturas\""},
        {"a list of texts", R"({"Nomenclaturas":["01012100"]})", "item 1 de \"Nomenclaturas\""},
        {"a numeric code", R"({"Nomenclaturas":[{"Codigo":"01012100","Descricao":"A"},{"Codigo":1012900,"Descricao":"B"}]})",
         "item 2 de \"Nomenclaturas\", campo \"Codigo\": não é um texto"},
        {"no description", R"({"Nomenclaturas":[{"Codigo":"01012100"}]})", "campo \"Descricao\": ausente"},
        {"a date that does not exist",
         R"({"Nomenclaturas":[{"Codigo":"01012100","Descricao":"A","Data_Inicio":"31/02/2024"}]})",
         "campo \"Data_Inicio\": \"31/02/2024\" não é uma data dd/mm/aaaa"},
    };
    QdTeste::GravarArquivo(Copia(), Nomenclatura);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Servidor.Rota("GET", "/classif/api/publico/nomenclatura/download/json", TRespostaHttp::Json(200, c.Corpo));
        try {
            Atualizador(Servidor.Endereco())->Atualizar();
            ADD_FAILURE() << "accepted";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Trecho))) << e.Message().toStdString();
        }
        EXPECT_TRUE(Linhas().isEmpty());
        EXPECT_EQ(QdTeste::LerArquivo(Copia()), Nomenclatura);
    }
}

}  // namespace tst_uTabelaNCM_impl
