// The "*.qd" data transfer file: small files, each with one thing right or
// wrong, read by the importer; the exact lines of "<file>.err", the records it
// keeps, the script it writes and the inventories it stores (all or none).
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <Cp1252.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uQuindoraFileImporter.h>

#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace tst_uQuindoraFileImporter_impl {

namespace QD = ArquivoQD;

// A line of Codigo that passes every check: the record's template with the
// fields that need a value filled, then Trocas (position -> text).
QString Linha(const QString& Codigo, const std::map<int, QString>& Trocas = {}) {
    static const std::map<QString, std::map<int, QString>> validos = {
        {QStringLiteral("FRN"),
         {{1, QStringLiteral("1")},
          {2, QStringLiteral("FORNECEDOR UM")},
          {3, QStringLiteral("FORN")},
          {14, QStringLiteral("J")},
          {15, QStringLiteral("11222333000181")},
          {24, QStringLiteral("F")},
          {26, QStringLiteral("0")},
          {30, QStringLiteral("3")}}},
        {QStringLiteral("VDR"),
         {{1, QStringLiteral("1")},
          {2, QStringLiteral("VENDEDOR")},
          {3, QStringLiteral("VEND")},
          {14, QStringLiteral("F")},
          {17, QStringLiteral("52998224725")},
          {19, QStringLiteral("2.5")},
          {20, QStringLiteral("1")},
          {22, QStringLiteral("V")},
          {23, QStringLiteral("0")}}},
        {QStringLiteral("CLI"),
         {{1, QStringLiteral("1")},
          {2, QStringLiteral("CLIENTE")},
          {3, QStringLiteral("CLI")},
          {28, QStringLiteral("F")},
          {36, QStringLiteral("20260105")},
          {42, QStringLiteral("1")},
          {46, QStringLiteral("N")},
          {48, QStringLiteral("0")},
          {50, QStringLiteral("10")},
          {55, QStringLiteral("1")}}},
        {QStringLiteral("CLS"), {{1, QStringLiteral("1")}, {2, QStringLiteral("CLASSE")}}},
        {QStringLiteral("SCL"), {{1, QStringLiteral("1")}, {2, QStringLiteral("SUBCLASSE")}}},
        {QStringLiteral("PRO"),
         {{1, QStringLiteral("P1")},
          {2, QStringLiteral("PRODUTO")},
          {4, QStringLiteral("UN")},
          {7, QStringLiteral("7891234567895")},
          {24, QStringLiteral("000")},
          {52, QStringLiteral("A")},
          {55, QStringLiteral("30")},
          {68, QStringLiteral("01")},
          {69, QStringLiteral("01")},
          {70, QStringLiteral("T")}}},
        {QStringLiteral("INV"),
         {{1, QStringLiteral("INVENTARIO")}, {2, QStringLiteral("20261231")}, {4, QStringLiteral("1")}}},
        {QStringLiteral("IIV"),
         {{1, QStringLiteral("P1")},
          {2, QStringLiteral("10.5")},
          {3, QStringLiteral("2.1234")},
          {4, QStringLiteral("2.5")},
          {5, QStringLiteral("2.4")},
          {6, QStringLiteral("4.99")}}},
        {QStringLiteral("PDC"),
         {{1, QStringLiteral("11222333000181")}, {2, QStringLiteral("01")}, {4, QStringLiteral("0")}}},
        {QStringLiteral("IPC"), {{1, QStringLiteral("P1")}, {4, QStringLiteral("UN")}}},
    };
    QD::TRegistroQDPtr registro = QD::CriarRegistro(Codigo);
    QStringList pecas = QD::MontarModeloRegistro(*registro).split(u'|');
    if (auto v = validos.find(Codigo); v != validos.end())
        for (const auto& [posicao, texto] : v->second) pecas[posicao] = texto;
    for (const auto& [posicao, texto] : Trocas) pecas[posicao] = texto;
    return pecas.join(u'|');
}
QString Linha(const char* Codigo, const std::map<int, QString>& Trocas = {}) {
    return Linha(QString::fromLatin1(Codigo), Trocas);
}

// The file as the old program writes it: Windows-1252, CR LF.
void Gravar(const QString& Arquivo, const QStringList& Linhas) {
    QByteArray bytes;
    for (const QString& l : Linhas) bytes += Cp1252::Encode(l) + "\r\n";
    QdTeste::GravarArquivo(Arquivo, bytes);
}

QString Erro(int Linha, const QString& Mensagem) { return Format(QStringLiteral("%.10d: %s"), {Linha, Mensagem}); }

// The error of a file otherwise clean that ends after Linhas lines without
// its trailer (a file with other errors is refused for those).
QString SemTrailer(int Linhas) {
    return Erro(Linhas + 1, Format(QStringLiteral("Registro TRA não encontrado: o arquivo \"dados.qd\" termina sem o "
                                                  "trailer depois de %d linha(s) e pode ter sido cortado. Nada foi "
                                                  "importado."),
                                   {Linhas}));
}

const QString Estrutura = QStringLiteral(
    "Estrutura do arquivo inválida. Verifique se a estrutura do arquivo obedece a sequencia de registros esperada");

class TQuindoraFileTest : public ::testing::Test {
protected:
    QString Arquivo() const { return FPasta.Arquivo(QStringLiteral("dados.qd")); }
    QString ArquivoErros() const { return FPasta.Arquivo(QStringLiteral("dados.err")); }
    // Checks the file as the viewer does; the error lines, none when clean.
    QStringList Validar(const QStringList& Linhas) {
        Gravar(Arquivo(), Linhas);
        Importador = std::make_shared<TQuindoraFileImporter>();
        const bool ok = Importador->Execute(Arquivo(), true);
        const QStringList erros = Importador->Erros().ToStringList();
        EXPECT_EQ(ok, erros.isEmpty());
        EXPECT_EQ(QFile::exists(ArquivoErros()), !erros.isEmpty());
        return erros;
    }

    QdTeste::TPastaTemporaria FPasta;
    std::shared_ptr<TQuindoraFileImporter> Importador;
};

// Every record type in its place is accepted and kept in its list, the items
// under their header; the trailer counts every line, itself included.
TEST_F(TQuindoraFileTest, EveryRecordTypeInItsPlaceIsKept) {
    struct TCaso {
        const char* Nome;
        QStringList Linhas;
    } casos[] = {
        {"master data and an inventory",
         {QStringLiteral("CAB|1"), Linha("FRN"), Linha("VDR"), Linha("CLI"), Linha("CLS"), Linha("SCL"), Linha("PRO"),
          Linha("INV"), Linha("IIV"), Linha("IIV", {{1, QStringLiteral("P2")}}), QStringLiteral("TRA|11")}},
        {"a purchase order",
         {QStringLiteral("CAB|7"), Linha("PDC"), Linha("IPC"), Linha("IPC"), QStringLiteral("TRA|5")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Validar(c.Linhas), QStringList());
    }
    TImportableItemList& pedidos = Importador->GetPedidosCompra();
    ASSERT_EQ(pedidos.Count(), 1);
    EXPECT_EQ(dynamic_cast<QD::IRegistroPDC&>(*pedidos.GetItem(0)).GetItens().Count(), 2);

    Validar(casos[0].Linhas);
    for (TImportableItemList* l : {&Importador->GetFornecedores(), &Importador->GetVendedores(),
                                   &Importador->GetClientes(), &Importador->GetClasses(), &Importador->GetSubclasses(),
                                   &Importador->GetProdutos(), &Importador->GetInventarios()})
        EXPECT_EQ(l->Count(), 1);
    auto inv = std::dynamic_pointer_cast<QD::TRegistroINV>(Importador->GetInventarios().GetItem(0));
    ASSERT_EQ(inv->GetItens().Count(), 2);
    auto iiv = std::dynamic_pointer_cast<QD::TRegistroQD>(inv->GetItens().GetItem(1));
    EXPECT_EQ(iiv->Texto(QStringLiteral("acodproduto")), QStringLiteral("P2"));
    EXPECT_EQ(VarToDateTime(inv->Valor(QStringLiteral("data"))), EncodeDate(2026, 12, 31));
}

// What is wrong in a file, and the exact lines its ".err" file gets.
TEST_F(TQuindoraFileTest, ErrorsAreWrittenLineByLine) {
    const QString nome61 = QString(61, u'N');
    struct TCaso {
        const char* Nome;
        QStringList Linhas;
        QStringList Erros;
    } casos[] = {
        {"a trailer that counts other lines",
         {QStringLiteral("CAB|1"), Linha("FRN"), QStringLiteral("TRA|5")},
         {Erro(3, QStringLiteral("Registro TRA inválido. Qtde de linhas informada (5) diferente da qtde de linhas do "
                                 "arquivo (3)"))}},
        {"a trailer whose count is no number",
         {QStringLiteral("CAB|1"), QStringLiteral("TRA|três")},
         {Erro(2, QStringLiteral("O campo \"Qtde de Linhas\" (posição 1) contém um valor inválido (três). O campo "
                                 "suporta apenas números. Faixa de valores: -2147483647..2147483647"))}},
        {"a date that is not in the calendar",
         {QStringLiteral("CAB|1"), Linha("INV", {{2, QStringLiteral("20260231")}}), QStringLiteral("TRA|3")},
         {Erro(2, QStringLiteral("O campo \"Data\" (posição 2) contém um valor inválido (20260231). O campo deve "
                                 "conter uma data no formato 'AAAAMMDD'"))}},
        {"a 61-character name",
         {QStringLiteral("CAB|1"), Linha("FRN", {{2, nome61}}), QStringLiteral("TRA|3")},
         {Erro(2, QStringLiteral("O campo \"Nome\" (posição 2) contém um valor inválido. O tamanho máximo do campo é "
                                 "de 55 caracteres")),
          Erro(2, Format(QStringLiteral("O campo \"Nome\" (posição 2) contém um valor inválido (%s). O campo contém "
                                        "mais caracteres (61) do que é permitido (55)"),
                         {nome61}))}},
        {"a line with one field too many",
         {QStringLiteral("CAB|1"), Linha("SCL") + QStringLiteral("|")},
         {Erro(2, QStringLiteral("Registro inválido. Qtde de campos diferente do esperado. Esperado = 2, encontrado = "
                                 "3"))}},
        {"a header with a bar after the version",
         {QStringLiteral("CAB|1|")},
         {Erro(1, QStringLiteral("Layout do arquivo inválido. Número de campos não está correto. Esperado = 2, "
                                 "Encontrado = 3")),
          Erro(1, Estrutura)}},
        {"a header whose version has a blank",
         {QStringLiteral("CAB| 1")},
         {Erro(1, QStringLiteral("Layout do arquivo inválido. Número da versão irreconhecível. Verifique se há "
                                 "espaços em branco ou caracteres não numéricos.")),
          Erro(1, Estrutura)}},
        {"no header",
         {Linha("FRN")},
         {Erro(1, QStringLiteral("Layout do arquivo inválido. Número de campos não está correto. Esperado = 2, "
                                 "Encontrado = 31")),
          Erro(1, Estrutura)}},
        {"an inventory right after an inventory",
         {QStringLiteral("CAB|1"), Linha("INV"), Linha("INV"), QStringLiteral("TRA|4")},
         {Erro(3, Estrutura)}},
        {"a class after a product",
         {QStringLiteral("CAB|1"), Linha("PRO"), Linha("CLS")},
         {Erro(3, Estrutura)}},
        {"a line after the trailer",
         {QStringLiteral("CAB|1"), QStringLiteral("TRA|2"), Linha("FRN")},
         {Erro(3, Estrutura)}},
        {"an unknown code after a salesperson",
         {QStringLiteral("CAB|1"), Linha("VDR"), QStringLiteral("XYZ|1")},
         {Erro(3, Estrutura)}},
        {"a line without bars among suppliers",
         {QStringLiteral("CAB|1"), QStringLiteral("FRN"), Linha("FRN"), QStringLiteral("TRA|4")},
         {Erro(2, QStringLiteral("Layout do arquivo inválido"))}},
        {"a supplier given twice",
         {QStringLiteral("CAB|1"), Linha("FRN"), Linha("FRN", {{1, QStringLiteral("01")}}), Linha("FRN")},
         {Erro(4, QStringLiteral("Registro FRN duplicado"))}},
        {"a customer given twice",
         {QStringLiteral("CAB|1"), Linha("CLI"), Linha("CLI")},
         {Erro(3, QStringLiteral("Registro CLI duplicado: o cliente de código 1 já consta no arquivo"))}},
        {"a product of a supplier not in the file",
         {QStringLiteral("CAB|1"), Linha("FRN"), Linha("PRO", {{9, QStringLiteral("1")}, {10, QStringLiteral("2")}})},
         {Erro(3, QStringLiteral("Código do fornecedor (2) não encontrado na tabela de fornecedores"))}},
        // A download cut before the trailer: one item of three is no clean file.
        {"an inventory cut before its trailer",
         {QStringLiteral("CAB|1"), Linha("INV"), Linha("IIV")},
         {SemTrailer(3)}},
        {"an inventory line refused with its items read",
         {QStringLiteral("CAB|1"), Linha("INV", {{4, QString()}}), Linha("IIV"), QStringLiteral("TRA|4")},
         {Erro(2, QStringLiteral("O campo Setor Id (posição 4) é obrigatório."))}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Validar(c.Linhas), c.Erros);
    }
}

// A code after the header that no record has is refused naming its line
// and field, and the rest of the file is still checked; a known record out
// of its place there breaks the structure. An empty file has no trailer to
// count it: as any cut file it is refused.
TEST_F(TQuindoraFileTest, AnUnknownRecordCodeIsRefused) {
    EXPECT_EQ(Validar({QStringLiteral("CAB|1"), QStringLiteral("XYZ|1"), Linha("FRN"), QStringLiteral("TRA|5")}),
              (QStringList{Erro(2, QStringLiteral("O campo \"Código do Registro\" (posição 0) do arquivo \"dados.qd\" "
                                                  "contém um código de registro desconhecido (XYZ). Códigos válidos: "
                                                  "CAB, FRN, VDR, CLI, CLS, SCL, PRO, INV, IIV, PDC, IPC, TRA")),
                           Erro(4, QStringLiteral("Registro TRA inválido. Qtde de linhas informada (5) diferente da "
                                                  "qtde de linhas do arquivo (4)"))}));
    EXPECT_EQ(Validar({QStringLiteral("CAB|1"), Linha("IIV"), QStringLiteral("TRA|3")}), QStringList{Erro(2, Estrutura)});
    EXPECT_EQ(Validar({}), QStringList{SemTrailer(0)});
}

// Each validator on the text it refuses and on the edge it passes: a line
// with that one field changed, its error lines.
TEST_F(TQuindoraFileTest, FieldValidatorsGiveTheirMessages) {
    struct TCaso {
        const char* Codigo;
        int Posicao;
        QString Texto;
        QString Mensagem;  // empty: passes
    } casos[] = {
        {"FRN", 26, QStringLiteral("100"), {}},
        {"FRN", 26, QStringLiteral("100.01"),
         QStringLiteral("Percentual (100.01) inválido. O valor deve estar na faixa de 0..100")},
        {"FRN", 26, QStringLiteral("-1"), QStringLiteral("Percentual (-1) inválido. O valor deve estar na faixa de "
                                                         "0..100")},
        {"FRN", 26, QString(), QStringLiteral("Número inválido")},
        {"FRN", 14, QStringLiteral("X"), QStringLiteral("Tipo de pessoa inválido (X). Valores válidos: F,J")},
        {"FRN", 15, QStringLiteral("11222333000182"), QStringLiteral("CNPJ 11222333000182 inválido")},
        {"FRN", 17, QStringLiteral("52998224726"), QStringLiteral("CPF 52998224726 inválido")},
        {"FRN", 24, QString(), QStringLiteral("Tipo do Cadastro do Fornecedor inválido (). Valores válidos: "
                                              "F,B,R,T")},
        {"FRN", 25, QStringLiteral("2"), QStringLiteral("Código da empresa (2) inválido")},
        {"FRN", 30, QStringLiteral("2"), {}},
        {"FRN", 30, QStringLiteral("4"), QStringLiteral("CRT (Código do Regime Tributário) (4) inválido. Valores "
                                                        "válidos: 1(Simples Nacional), 3(Normal)")},
        {"VDR", 22, QStringLiteral("X"), QStringLiteral("Tipo do Cadastro do Vendedor inválido (X). Valores válidos: "
                                                        "V,C")},
        {"CLI", 46, QStringLiteral("Z"), QStringLiteral("Tipo do Cadastro do Cliente inválido (Z). Valores válidos: "
                                                        "N,C,Q,A")},
        {"CLI", 50, QStringLiteral("0"), QStringLiteral("Dia inválido (0). Valores válidos: 1..31")},
        {"PRO", 55, QStringLiteral("31"), {}},
        {"PRO", 55, QStringLiteral("90"), QStringLiteral("Dia inválido (90). Valores válidos: 1..31")},
        {"PRO", 24, QStringLiteral("090"), {}},
        {"PRO", 24, QStringLiteral("900"), QStringLiteral("CST (900) inválido. Valores válidos: 1º Digito (Origem): "
                                                          "(0,1,2,3,4,5,6,7,8). 2º Digito (ST): "
                                                          "(00,10,20,30,40,41,50,51,60,70,90)")},
        {"PRO", 35, QStringLiteral("1"), {}},
        {"PRO", 35, QStringLiteral("1.5"), QStringLiteral("Fator de redução (1.5) inválido. Valores válidos: Maior ou "
                                                          "igual a 0(zero), Menor ou igual a 1(um)")},
        {"PRO", 52, QStringLiteral("D"), QStringLiteral("Classe ABC (D) do produto inválida. Valores válidos: A,B,C")},
        {"PRO", 70, QStringLiteral("X"), QStringLiteral("Legenda aliquota (X) do produto inválida. Valores válidos: "
                                                        "F,I,S,T,N")},
        {"PRO", 61, QStringLiteral("4"), QStringLiteral("Modalidade da base de calculo do ICMS (4) inválida. Valores "
                                                        "válidos: 0 - Margem Valor Agregado (%), 1 - Pauta (valor), "
                                                        "2 - Preço Tabelado Max. (valor), 3 - Valor da Operação")},
        {"PDC", 1, QStringLiteral("52998224725"), QStringLiteral("CNPJ 52998224725 inválido")},
        {"PDC", 4, QStringLiteral("3"), QStringLiteral("Tipo de Frete 3 inválido")},
        {"PRO", 47, QStringLiteral("0"), {}},
        {"PRO", 47, QStringLiteral("-12.50"),
         QStringLiteral("Preço ou valor (-12.50) inválido: não pode ser negativo")},
        {"PRO", 27, QStringLiteral("-1"), QStringLiteral("Quantidade (-1) inválida: não pode ser negativa")},
    };
    for (const auto& c : casos) {
        const QString codigo = QString::fromLatin1(c.Codigo);
        SCOPED_TRACE((codigo + QStringLiteral(" #%1 \"%2\"").arg(c.Posicao).arg(c.Texto)).toStdString());
        QStringList linhas = {QStringLiteral("CAB|1")};
        if (codigo == u"PRO") linhas << Linha("FRN");
        linhas << Linha(codigo, {{c.Posicao, c.Texto}});
        const int linha = int(linhas.size());
        linhas << QStringLiteral("TRA|%1").arg(linha + 1);
        EXPECT_EQ(Validar(linhas), c.Mensagem.isEmpty() ? QStringList() : QStringList{Erro(linha, c.Mensagem)});
    }
}

// An inventory's count and prices are never negative, and its date is one a
// shop's file can hold: each refused naming its line and field.
TEST_F(TQuindoraFileTest, AnInventoryWithANegativeCountPriceOrAnOldDateIsRefused) {
    const struct {
        const char* Nome;
        QStringList Linhas;
        QString Erro;
    } casos[] = {
        {"negative count",
         {QStringLiteral("CAB|1"), Linha("INV"), Linha("IIV", {{2, QStringLiteral("-3")}}), QStringLiteral("TRA|4")},
         Erro(3, QStringLiteral("Quantidade (-3) inválida: não pode ser negativa"))},
        {"negative price",
         {QStringLiteral("CAB|1"), Linha("INV"), Linha("IIV", {{6, QStringLiteral("-0.01")}}), QStringLiteral("TRA|4")},
         Erro(3, QStringLiteral("Preço ou valor (-0.01) inválido: não pode ser negativo"))},
        {"the year 0001",
         {QStringLiteral("CAB|1"), Linha("INV", {{2, QStringLiteral("00010101")}}), Linha("IIV"), QStringLiteral("TRA|4")},
         QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QStringList erros = Validar(c.Linhas);
        ASSERT_FALSE(erros.isEmpty());
        if (!c.Erro.isEmpty()) EXPECT_EQ(erros, QStringList{c.Erro});
        else EXPECT_TRUE(erros.first().startsWith(Erro(2, QString()))) << erros.join(u'\n').toStdString();
    }
}

// The product type's message lists the eleven types as the code book has them.
TEST_F(TQuindoraFileTest, ProductTypeMessageListsEveryType) {
    const QStringList erros = Validar({QStringLiteral("CAB|1"), Linha("PRO", {{3, QStringLiteral("9")}})});
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(Erro(2, QStringLiteral("Tipo de produto (9) inválido. Valores válidos: 1 - "))));
    EXPECT_EQ(erros[0].count(QStringLiteral(" - ")), 11);
    EXPECT_TRUE(erros[0].endsWith(QStringLiteral("P - Matéria-Prima"))) << qPrintable(erros[0]);
}

// Templates: the class record's placeholders as the viewer offers them.
TEST(TQuindoraFileModelos, TemplatesFillRequiredFields) {
    EXPECT_EQ(QD::MontarModeloRegistro(*QD::CriarRegistro(QStringLiteral("CLS"))), QStringLiteral("CLS|0||0.0|0.0|0.0|N"));
    EXPECT_EQ(QD::MontarModeloRegistro(*QD::CriarRegistro(QStringLiteral("IIV"))),
              QStringLiteral("IIV||0.0|0.00|0.00|0.00|0.00"));
    EXPECT_TRUE(QD::MontarModeloRegistro(*QD::CriarRegistro(QStringLiteral("FRN"))).startsWith(QStringLiteral("FRN|0|||")));
    EXPECT_EQ(QD::CriarRegistro(QStringLiteral("XYZ")), nullptr);
}

// The script: one statement per header record, suppliers first, apostrophes
// doubled, accents of a Windows-1252 file read as such; the salesperson's
// password stays out.
TEST_F(TQuindoraFileTest, ScriptHasOneStatementPerHeaderRecord) {
    const QString script = FPasta.Arquivo(QStringLiteral("quindora.sql"));
    Gravar(Arquivo(), {QStringLiteral("CAB|1"), Linha("FRN", {{2, QStringLiteral("D'ÁVILA AÇÚCAR")}}),
                       Linha("FRN", {{1, QStringLiteral("2")}}), Linha("VDR", {{24, QStringLiteral("segredo")}}),
                       Linha("PRO"), Linha("INV"), Linha("IIV"), QStringLiteral("TRA|8")});
    TQuindoraFileImporter importador(std::make_shared<TScriptGenerationImportStrategy>(script));
    ASSERT_TRUE(importador.Execute(Arquivo(), false));
    const QString texto = QString::fromUtf8(QdTeste::LerArquivo(script));
    const QStringList comandos = texto.split(QStringLiteral(");\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(comandos.size(), 5);
    EXPECT_TRUE(comandos[0].startsWith(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, ")));
    EXPECT_TRUE(comandos[0].contains(QStringLiteral("'D''ÁVILA AÇÚCAR'")));
    EXPECT_TRUE(comandos[1].startsWith(QStringLiteral("insert into fornecedor")));
    EXPECT_TRUE(comandos[2].startsWith(QStringLiteral("insert into vendedor")));
    EXPECT_FALSE(comandos[2].contains(QStringLiteral("asenha")));
    EXPECT_FALSE(texto.contains(QStringLiteral("segredo")));
    EXPECT_TRUE(comandos[3].startsWith(QStringLiteral("insert into produtos")));
    EXPECT_TRUE(comandos[4].startsWith(
        QStringLiteral("insert into inventarios (descricao, data, observacoes)\r\nvalues\r\n('INVENTARIO', "
                       "'2026-12-31', null")))
        << qPrintable(comandos[4]);
}

// A file with errors reaches no strategy: an old script stays as it was.
TEST_F(TQuindoraFileTest, FileWithErrorsWritesNoScript) {
    const QString script = FPasta.Arquivo(QStringLiteral("quindora.sql"));
    QdTeste::GravarArquivo(script, "anterior");
    Gravar(Arquivo(), {QStringLiteral("CAB|1"), Linha("FRN"), QStringLiteral("TRA|9")});
    TQuindoraFileImporter importador(std::make_shared<TScriptGenerationImportStrategy>(script));
    EXPECT_FALSE(importador.Execute(Arquivo(), false));
    EXPECT_EQ(QdTeste::LerArquivo(script), QByteArray("anterior"));
    // The next clean run removes the old error file.
    Gravar(Arquivo(), {QStringLiteral("CAB|1"), Linha("FRN"), QStringLiteral("TRA|3")});
    EXPECT_TRUE(importador.Execute(Arquivo(), false));
    EXPECT_FALSE(QFile::exists(ArquivoErros()));
}

// ---- Inventories stored in the database ------------------------------------------------

class TImpInventarioTest : public TBancoNegocio {
protected:
    TImpInventarioTest() {
        for (const char* p : {"P1", "P2"})
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, "
                                    "tipoproduto, linativo, asituacaotrib, alegendaaliquota) values ('1', :p, "
                                    "'PRODUTO', 'UN', '1', 'F', '000', 'T')"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
    }
    QString Arquivo() const { return FPasta.Arquivo(QStringLiteral("inventario.qd")); }
    bool Importar(const QStringList& Linhas) {
        Gravar(Arquivo(), Linhas);
        TQuindoraFileImporter importador(Estrategia);
        return importador.Execute(Arquivo(), false);
    }
    QList<fb::Row> Inventarios() {
        return Consultar(QStringLiteral("select i.descricao, i.observacoes, "
                                        "(select count(*) from inventarios_items t where t.inventario_id = i.id "
                                        "and t.acodempresa = i.acodempresa) itens "
                                        "from inventarios i where i.acodempresa = '1' order by i.id"));
    }
    QdTeste::TPastaTemporaria FPasta;
    std::shared_ptr<TImpInventarioImportStrategy> Estrategia = std::make_shared<TImpInventarioImportStrategy>();
};

// Two inventories with their items, in the current company; an apostrophe and
// the accents of a Windows-1252 file reach the rows as they were written.
TEST_F(TImpInventarioTest, EveryInventoryIsStoredWithItsItems) {
    ASSERT_TRUE(Importar({QStringLiteral("CAB|1"), Linha("INV", {{1, QStringLiteral("D'ÁVILA AÇÚCAR")}, {3, QStringLiteral("contagem de dezembro")}}),
                          Linha("IIV"), Linha("IIV", {{1, QStringLiteral("P2")}}),
                          Linha("INV", {{2, QStringLiteral("20270131")}}), Linha("IIV"), QStringLiteral("TRA|7")}));
    EXPECT_EQ(Estrategia->Inventarios(), 2);
    const QList<fb::Row> linhas = Inventarios();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].value(0).toString(), QStringLiteral("D'ÁVILA AÇÚCAR"));
    EXPECT_EQ(linhas[0].value(1).toString(), QStringLiteral("contagem de dezembro"));
    EXPECT_EQ(linhas[0].value(2).toInt(), 2);
    EXPECT_EQ(linhas[1].value(2).toInt(), 1);
    const QList<fb::Row> item = Consultar(QStringLiteral(
        "select quant, preco_compra, preco_custo, preco_contabil, preco_venda from inventarios_items "
        "where acodempresa = '1' and acodproduto = 'P2'"));
    ASSERT_EQ(item.size(), 1);
    EXPECT_DOUBLE_EQ(VarToFloat(item[0].value(0)), 10.5);
    EXPECT_DOUBLE_EQ(item[0].value(1).toDouble(), 2.1234);
    EXPECT_DOUBLE_EQ(item[0].value(2).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(item[0].value(3).toDouble(), 2.4);
    EXPECT_DOUBLE_EQ(item[0].value(4).toDouble(), 4.99);
}

// Nothing half imported: a file with an error stores nothing, and an item of
// a product the database lacks takes every inventory of the file back.
TEST_F(TImpInventarioTest, NothingIsHalfImported) {
    EXPECT_FALSE(Importar({QStringLiteral("CAB|1"), Linha("INV"), Linha("IIV"),
                           Linha("INV", {{2, QStringLiteral("2027")}}), Linha("IIV"), QStringLiteral("TRA|6")}));
    EXPECT_TRUE(Inventarios().isEmpty());
    EXPECT_ANY_THROW(Importar({QStringLiteral("CAB|1"), Linha("INV"), Linha("IIV"), Linha("INV"),
                               Linha("IIV", {{1, QStringLiteral("P9")}}), QStringLiteral("TRA|6")}));
    EXPECT_TRUE(Inventarios().isEmpty());
    EXPECT_EQ(Estrategia->Inventarios(), 0);
}

}  // namespace tst_uQuindoraFileImporter_impl
