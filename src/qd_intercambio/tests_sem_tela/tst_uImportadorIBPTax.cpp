// The IBPT table import: a small file in the published layout stored as its
// header and rates, the company's settings pointed at it only when it is in
// force today, and every file that is not clean refused whole with the lines
// of its ".err" file.
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <Cp1252.h>
#include <QdTesting.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <uImportadorIBPTax.h>

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

namespace tst_uImportadorIBPTax_impl {

const QByteArray Cabecalho =
    "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
    "vigenciainicio;vigenciafim;chave;versao;fonte\r\n";

QByteArray DataBR(const QDate& D) { return D.toString(QStringLiteral("dd/MM/yyyy")).toLatin1(); }

class TImportadorIBPTaxTest : public TBancoNegocio {
protected:
    TImportadorIBPTaxTest() {
        Executar(
            QStringLiteral("update or insert into tabparam (acodempresa, tabela_ibpt_id) values ('1', null) "
                           "matching (acodempresa)"));
        Executar(
            QStringLiteral("update or insert into tabparam (acodempresa, tabela_ibpt_id) values ('2', 77) "
                           "matching (acodempresa)"));
    }
    QString Arquivo() const { return FPasta.Arquivo(QStringLiteral("ibpt.csv")); }
    QString ArquivoErros() const { return FPasta.Arquivo(QStringLiteral("ibpt.err")); }
    // Imports Conteudo as a file; the strategy's own error, if any, in Erro.
    bool Importar(const QByteArray& Conteudo, QString* Erro = nullptr) {
        QdTeste::GravarArquivo(Arquivo(), Conteudo);
        FEstrategia = std::make_shared<TImportIBPTStrategy>();
        TImportadorIBPT importador(FEstrategia);
        try {
            const bool ok = importador.Execute(Arquivo(), false);
            FErros = importador.Erros().ToStringList();
            EXPECT_EQ(QFile::exists(ArquivoErros()), !ok);
            return ok;
        } catch (const Exception& e) {
            if (!Erro)
                ADD_FAILURE() << e.Message().toStdString();
            else
                *Erro = e.Message();
            EXPECT_FALSE(QFile::exists(ArquivoErros()));
            return false;
        }
    }
    QString Tabelas() {
        return Linhas(
            QStringLiteral("select versao, cast(dt_vigencia_ini as varchar(10)), cast(dt_vigencia_fin as varchar(10)), "
                           "chave, fonte from "
                           "tabela_ibptax order by id"));
    }
    QString Itens() {
        return Linhas(
            QStringLiteral("select codigo, ex, tabela, aliq_nac_fed, aliq_imp_fed, aliq_est, aliq_mun "
                           "from tabela_ibptax_items order by id"));
    }
    QString EmVigor() {
        return Linhas(QStringLiteral("select trim(acodempresa), tabela_ibpt_id from tabparam order by 1"));
    }
    // Rows as "a,b;c,d", nulls as "<null>".
    QString Linhas(const QString& Sql) {
        QStringList linhas;
        for (const auto& linha : Consultar(Sql)) {
            QStringList valores;
            for (const QVariant& v : linha) valores << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            linhas << valores.join(u',');
        }
        return linhas.join(u';');
    }

    QdTeste::TPastaTemporaria FPasta;
    std::shared_ptr<TImportIBPTStrategy> FEstrategia;
    QStringList FErros;
};

// The first and last day of this month make a table in force: stored with
// its rates, null for an empty exception, and the company at work pointed at
// it; the other company keeps its own. A source with an apostrophe and an
// accent, in the Windows-1252 the IBPT writes, is stored as written.
TEST_F(TImportadorIBPTaxTest, TableInForceIsStoredAndBecomesTheCompanys) {
    const QDate hoje = ToQDate(Date());
    const QDate inicio(hoje.year(), hoje.month(), 1);
    const QDate fim = inicio.addMonths(1).addDays(-1);
    const QByteArray vigencia = DataBR(inicio) + ";" + DataBR(fim) + ";9CD4A1;26.1.A;";
    const QByteArray arquivo = Cabecalho + "01012100;;0;Reprodutores de raça pura;4.20;6.10;18.00;0;" + vigencia +
                               "IBPT/D'Ávila\r\n" + "22030000;01;0;Cervejas;12.5;14.75;25.00;0;" + vigencia +
                               "IBPT/D'Ávila\r\n" + "0107;;2;Serviços;13.45;0;0;2.5;" + vigencia + "IBPT/D'Ávila\r\n";
    ASSERT_TRUE(Importar(Cp1252::Encode(QString::fromUtf8(arquivo))));
    EXPECT_EQ(Tabelas(), QStringLiteral("26.1.A,%1,%2,9CD4A1,IBPT/D'Ávila")
                             .arg(inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate)));
    EXPECT_EQ(Itens(), QStringLiteral("01012100,<null>,0,4.2,6.1,18,0;22030000,01,0,12.5,14.75,25,0;"
                                      "0107,<null>,2,13.45,0,0,2.5"));
    const int id = Consultar(QStringLiteral("select id from tabela_ibptax")).value(0).value(0).toInt();
    EXPECT_EQ(EmVigor(), QStringLiteral("1,%1;2,77").arg(id));
    EXPECT_EQ(FEstrategia->Itens(), 3);
    EXPECT_TRUE(FEstrategia->Vigente());
}

// A table not yet (or no longer) in force is stored, and the settings keep
// the table they had; the header comes from the first line only.
TEST_F(TImportadorIBPTaxTest, TableOutOfForceIsStoredOnly) {
    const QDate hoje = ToQDate(Date());
    struct TCaso {
        const char* Nome;
        QDate Inicio, Fim;
    } casos[] = {{"from tomorrow", hoje.addDays(1), hoje.addDays(40)},
                 {"ended yesterday", hoje.addDays(-40), hoje.addDays(-1)}};
    int versao = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QByteArray chave = "K" + QByteArray::number(++versao);
        ASSERT_TRUE(Importar(Cabecalho + "01012100;;0;Cavalos;4.20;6.10;18.00;0;" + DataBR(c.Inicio) + ";" +
                             DataBR(c.Fim) + ";" + chave + ";26.1.A;IBPT\r\n" +
                             "01012900;;0;Outros;1;1;1;1;01/01/2020;31/12/2099;OUTRA;99;OUTRA\r\n"));
        EXPECT_FALSE(FEstrategia->Vigente());
        EXPECT_EQ(EmVigor(), QStringLiteral("1,<null>;2,77"));
        EXPECT_TRUE(Tabelas().endsWith(
            QStringLiteral("26.1.A,%1,%2,%3,IBPT")
                .arg(c.Inicio.toString(Qt::ISODate), c.Fim.toString(Qt::ISODate), QString::fromLatin1(chave))))
            << Tabelas().toStdString();
    }
}

// One bad line anywhere refuses the whole file: the ".err" file names each
// bad line and field, and not a row is stored. The header line is skipped
// whatever it holds.
TEST_F(TImportadorIBPTaxTest, FileWithAnyBadLineImportsNothing) {
    const QByteArray bom = "01012100;;0;Cavalos;4.20;6.10;18.00;0;01/01/2026;31/12/2026;K;1;IBPT\r\n";
    struct TCaso {
        const char* Nome;
        QByteArray Linha;
        QStringList Erros;
    } casos[] = {
        {"a field too few",
         "01012900;;0;Outros;1;1;1;01/01/2026;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: Registro inválido. Qtde de campos diferente do esperado. Esperado = 13, "
                         "encontrado = 12")}},
        {"a rate with a comma",
         "01012900;;0;Outros;1,5;1;1;1;01/01/2026;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Alíq. Nac. Fed.\" (posição 5) contém um valor inválido (1,5). O campo "
                         "suporta apenas números. Formato = N(26)")}},
        {"a date in another form",
         "01012900;;0;Outros;1;1;1;1;2026-01-01;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Vigência Inicial\" (posição 9) contém um valor inválido (2026-01-01). "
                         "O campo deve conter uma data no formato 'DD/MM/AAAA'")}},
        {"a day that does not exist",
         "01012900;;0;Outros;1;1;1;1;01/01/2026;31/02/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Vigência Final\" (posição 10) contém um valor inválido (31/02/2026). "
                         "O campo deve conter uma data no formato 'DD/MM/AAAA'")}},
        {"no code",
         ";;0;Outros;1;1;1;1;01/01/2026;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo Código (posição 1) é obrigatório.")}},
        {"a table kind out of its column",
         "01012900;;100;Outros;1;1;1;1;01/01/2026;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Tabela\" (posição 3) contém um valor inválido (100). O campo suporta "
                         "valores de 0 a 99")}},
        // The rates print on the consumer's receipt: a share of the price.
        {"a negative rate",
         "01012900;;0;Outros;-1;1;1;1;01/01/2026;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Alíq. Nac. Fed.\" (posição 5) contém um valor inválido (-1). A "
                         "alíquota deve estar entre 0 e 100%")}},
        {"a rate of 1 000 %",
         "01012900;;0;Outros;1;1;1000;1;01/01/2026;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Alíq. Est.\" (posição 7) contém um valor inválido (1000). A "
                         "alíquota deve estar entre 0 e 100%")}},
        {"a rate of 1e300",
         "01012900;;0;Outros;1;1;1;1e300;01/01/2026;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Alíq. Mun.\" (posição 8) contém um valor inválido (1e300). A "
                         "alíquota deve estar entre 0 e 100%")}},
        {"a validity that ends before it starts",
         "01012900;;0;Outros;1;1;1;1;31/12/2026;01/01/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Vigência Final\" (posição 10) contém um valor inválido (01/01/2026). "
                         "A vigência final é anterior à inicial (31/12/2026)")}},
        {"a letter in the code",
         "0101A900;;0;Outros;1;1;1;1;01/01/2026;31/12/2026;K;1;IBPT",
         {QStringLiteral("0000000003: O campo \"Código\" (posição 1) contém um valor inválido (0101A900). O código "
                         "deve conter apenas algarismos")}},
        {"the line before given again", bom.trimmed(),
         {QStringLiteral("0000000003: Registro duplicado: o código 01012100, ex \"\", tabela 0 já consta na linha "
                         "2")}},
    };
    // Another code after the bad line: only that one is wrong.
    const QByteArray outro = "01019000;;0;Outros;4.20;6.10;18.00;0;01/01/2026;31/12/2026;K;1;IBPT\r\n";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_FALSE(Importar("#;header;that;would;not;validate\r\n" + bom + c.Linha + "\r\n" + outro));
        EXPECT_EQ(FErros, c.Erros);
        EXPECT_EQ(QdTeste::LerArquivo(ArquivoErros()), Cp1252::Encode(c.Erros.join(QStringLiteral("\r\n")) + "\r\n"))
            << QdTeste::LerArquivo(ArquivoErros()).toStdString();
        EXPECT_EQ(Tabelas(), QString());
        EXPECT_EQ(Itens(), QString());
        EXPECT_EQ(EmVigor(), QStringLiteral("1,<null>;2,77"));
    }
}

// The same table a second time, or a file with no line after its header:
// refused with a message, and the database as it was.
TEST_F(TImportadorIBPTaxTest, RepeatedOrEmptyTableIsRefused) {
    const QByteArray linha = "01012100;;0;Cavalos;4.20;6.10;18.00;0;01/01/2020;31/12/2099;K1;26.1.A;IBPT\r\n";
    ASSERT_TRUE(Importar(Cabecalho + linha));
    const QString tabelas = Tabelas(), itens = Itens(), emVigor = EmVigor();
    struct TCaso {
        const char* Nome;
        QByteArray Conteudo;
        QString Mensagem;
    } casos[] = {
        {"the same table", Cabecalho + linha, ImportacaoIBPT::MensagemTabelaExistente},
        {"the header alone", Cabecalho, QStringLiteral("O arquivo não contém nenhuma linha da tabela IBPT")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QString erro;
        EXPECT_FALSE(Importar(c.Conteudo, &erro));
        EXPECT_EQ(erro, c.Mensagem);
        EXPECT_EQ(Tabelas(), tabelas);
        EXPECT_EQ(Itens(), itens);
        EXPECT_EQ(EmVigor(), emVigor);
    }
}

// A handler that stops the import while it writes leaves nothing behind.
TEST_F(TImportadorIBPTaxTest, StoppedImportKeepsNothing) {
    QdTeste::GravarArquivo(Arquivo(),
                           Cabecalho + "01012100;;0;Cavalos;4.20;6.10;18.00;0;01/01/2020;31/12/2099;K1;1;IBPT\r\n");
    TImportadorIBPT importador(std::make_shared<TImportIBPTStrategy>());
    importador.SetOnProgress([](IFileImporter&, int, int) { throw EAbort(QStringLiteral("Interrompido")); });
    EXPECT_THROW(importador.Execute(Arquivo(), false), EAbort);
    EXPECT_EQ(Tabelas(), QString());
    EXPECT_EQ(EmVigor(), QStringLiteral("1,<null>;2,77"));
}

}  // namespace tst_uImportadorIBPTax_impl
