#include <uFileImporter.h>
#include <uLoggerImpl.h>

#include <QdTesting.h>

#include <Cp1252.h>
#include <Variants.h>

#include <QFile>

#include <memory>

namespace tst_uFileImporter_impl {

// Keeps "LEVEL message" of every event.
class TAppenderMemoria : public TCustomAppender {
public:
    void Configure(IConfiguration&) override {}
    QStringList Linhas;

protected:
    void DoAppend(const ILoggingEvent& Event) override {
        std::lock_guard trava(FLock);
        Linhas << NomeNivelLog(Event.GetLevel()) + QStringLiteral(" ") + Event.GetMessage();
    }
};

// "PRO|codigo|descricao|preco|ativo|validade"
class TItemProduto : public TPipeDelimitedImportableItem {
public:
    TItemProduto() {
        SetNome(QStringLiteral("PRO"));
        SetDescricao(QStringLiteral("Produtos"));
        GetPropriedades().SetValues(QStringLiteral("NomeTabela"), QStringLiteral("produtos"));
        auto& campos = GetFields();
        campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("codigo"), QStringLiteral("Código"), tciInteger,
                                                         true, u'.'));
        campos.Add(TDataExchangeItemField::CreateComTamanho(QStringLiteral("descricao"), QStringLiteral("Descrição"),
                                                            tciTexto, 20, true));
        campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("preco"), QStringLiteral("Preço"), tciCurrency,
                                                         false, u'.'));
        campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("ativo"), QStringLiteral("Ativo"), tciSimNao,
                                                         false, u'.'));
        campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("validade"), QStringLiteral("Validade"),
                                                         tciData, false, u'.'));
    }
};

class TImportadorTeste;

// Accepts "PRO" lines (checked, then loaded); any other record code stops
// the reading, as a state does on a record out of sequence.
class TEstadoProdutos : public IImportState, public std::enable_shared_from_this<TEstadoProdutos> {
public:
    explicit TEstadoProdutos(TImportadorTeste& Importador) : FImportador(Importador) {}
    IImportStatePtr ProcessarLinha(const QString& Linha) override;

private:
    TImportadorTeste& FImportador;
};

class TImportadorTeste : public TFileImporter {
public:
    using TFileImporter::TFileImporter;
    bool Execute(const QString& Arquivo, bool SomenteValidar) override {
        return _Execute(Arquivo, std::make_shared<TEstadoProdutos>(*this), SomenteValidar);
    }
    // Items kept only while few: the large file counts them.
    TImportableItemList Itens;
    int Carregados = 0;
    int Processados = 0;
    std::function<IImportableItemPtr()> NovoItem = [] { return std::make_shared<TItemProduto>(); };
};

IImportStatePtr TEstadoProdutos::ProcessarLinha(const QString& Linha) {
    ++FImportador.Processados;
    if (!Linha.startsWith(QStringLiteral("PRO"))) return nullptr;
    IImportableItemPtr item = FImportador.NovoItem();
    if (item->Validar(Linha, FImportador)) {
        item->Carregar(Linha);
        if (++FImportador.Carregados <= 20) FImportador.Itens.Add(item);
    }
    return shared_from_this();
}

class TEstrategiaTeste : public IImportStrategy {
public:
    void Import(IFileImporter& Importer) override {
        ++Chamadas;
        Arquivo = Importer.GetFileName();
    }
    int Chamadas = 0;
    QString Arquivo;
};

QString Texto(const IImportableItemPtr& Item, const char* Campo) {
    return VarToStr(Item->GetFields().FieldByName(QString::fromLatin1(Campo)).Valor());
}

}  // namespace tst_uFileImporter_impl

using namespace tst_uFileImporter_impl;

// A private folder for the files, and a logger that writes nowhere but
// keeps what it got.
class TFileImporterTest : public ::testing::Test {
protected:
    TFileImporterTest() {
        SetLoggerConfFolder(Pasta.Caminho());
        ReleaseLogger();
        ILoggerPtr logger = GetLogger();
        logger->GetAppenders().Clear();
        logger->SetLevel(llAll);
        Log->SetThreshold(llAll);
        logger->GetAppenders().Add(Log);
    }
    ~TFileImporterTest() override {
        ReleaseLogger();
        SetLoggerConfFolder({});
    }

    QString Gravar(const QString& Nome, const QByteArray& Conteudo) {
        const QString caminho = Pasta.Arquivo(Nome);
        QdTeste::GravarArquivo(caminho, Conteudo);
        return caminho;
    }
    // The error file's lines, decoded as it is written (Windows-1252).
    QStringList LinhasErro(const QString& Arquivo) {
        const QByteArray bytes = QdTeste::LerArquivo(TFileImporter::ArquivoErros(Arquivo));
        QStringList linhas = Cp1252::Decode(bytes).split(QStringLiteral("\r\n"));
        if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
        return linhas;
    }

    QdTeste::TPastaTemporaria Pasta;
    std::shared_ptr<TAppenderMemoria> Log = std::make_shared<TAppenderMemoria>();
    std::shared_ptr<TEstrategiaTeste> Estrategia = std::make_shared<TEstrategiaTeste>();
    TImportadorTeste Importador{Estrategia};
};

// Every check of a field's text, one field at a time. The layout item reads
// numbers with ".".
TEST_F(TFileImporterTest, ValidarGivesTheMessagesOfEachFieldType) {
    struct {
        const char* Nome;
        Byte Tipo;
        int Tamanho;
        bool Obrigatorio;
        const char* Texto;
        QStringList Erros;
    } const casos[] = {
        {"TextoNoLimite", tciTexto, 5, false, "abcde", {}},
        {"TextoLongoDaAsDuasMensagens",
         tciTexto,
         5,
         false,
         "abcdef",
         {"O campo \"Valor\" (posição 1) contém um valor inválido. O tamanho máximo do campo é de 5 caracteres",
          "O campo \"Valor\" (posição 1) contém um valor inválido (abcdef). O campo contém mais caracteres (6) do que "
          "é "
          "permitido (5)"}},
        {"SmallIntNoLimite", tciSmallInt, 10, false, "-32767", {}},
        {"SmallIntForaDaFaixa",
         tciSmallInt,
         10,
         false,
         "32768",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (32768). O campo suporta apenas números. Faixa de "
          "valores: -32767..32767"}},
        {"HexadecimalNaoENumero",
         tciSmallInt,
         10,
         false,
         "$7F",
         {"O campo \"Valor\" (posição 1) contém um valor inválido ($7F). O campo suporta apenas números. Faixa de "
          "valores: -32767..32767"}},
        {"IntegerForaDaFaixa",
         tciInteger,
         10,
         false,
         "2147483648",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (2147483648). O campo suporta apenas números. Faixa "
          "de valores: -2147483647..2147483647"}},
        {"IntegerComLetra",
         tciInteger,
         10,
         false,
         "12a",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (12a). O campo suporta apenas números. Faixa de "
          "valores: -2147483647..2147483647"}},
        {"WordNoLimite", tciWord, 10, false, "65535", {}},
        {"WordNegativo",
         tciWord,
         10,
         false,
         "-1",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (-1). O campo suporta apenas números. Faixa de "
          "valores: 0..65535"}},
        {"SimNaoAceitaSN", tciSimNao, 2, false, "SN", {}},
        {"SimNaoMinusculo",
         tciSimNao,
         1,
         false,
         "s",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (s). O campo suporta apenas os valores 'S' p/ Sim ou "
          "'N' p/ Não"}},
        {"FloatComExpoente", tciFloat, 26, false, "-1.5e3", {}},
        {"FloatComOutroSeparador",
         tciFloat,
         26,
         false,
         "12,5",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (12,5). O campo suporta apenas números. Formato = "
          "N(26)"}},
        {"CurrencyQuatroDecimais", tciCurrency, 18, false, "1234.5678", {}},
        {"CurrencyComMilhar",
         tciCurrency,
         18,
         false,
         "1.234.56",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (1.234.56). O campo suporta apenas números. "
          "Formato = N(18)"}},
        {"NumeroSemFormato",
         tciNumero,
         10,
         false,
         "abc",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (abc). O campo suporta apenas números. Formato = "
          "N(10)"}},
        {"DataBissexta", tciData, 8, false, "20240229", {}},
        {"DataInexistente",
         tciData,
         8,
         false,
         "20240230",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (20240230). O campo deve conter uma data no formato "
          "'AAAAMMDD'"}},
        {"DataCurta",
         tciData,
         8,
         false,
         "2024021",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (2024021). O campo deve conter uma data no formato "
          "'AAAAMMDD'"}},
        {"DataComNoveDigitos",
         tciData,
         8,
         false,
         "202402291",
         {"O campo \"Valor\" (posição 1) contém um valor inválido. O tamanho máximo do campo é de 8 caracteres",
          "O campo \"Valor\" (posição 1) contém um valor inválido (202402291). O campo contém mais caracteres (9) do "
          "que é permitido (8). O campo deve conter uma data no formato 'AAAAMMDD'"}},
        {"HoraValida", tciHora, 6, false, "235959", {}},
        {"HoraInexistente",
         tciHora,
         6,
         false,
         "246000",
         {"O campo \"Valor\" (posição 1) contém um valor inválido (246000). O campo deve conter uma hora no formato "
          "'HHMMSS'"}},
        {"HoraLonga",
         tciHora,
         6,
         false,
         "1234567",
         {"O campo \"Valor\" (posição 1) contém um valor inválido. O tamanho máximo do campo é de 6 caracteres",
          "O campo \"Valor\" (posição 1) contém um valor inválido (1234567). O campo contém mais caracteres (7) do que "
          "é permitido (6)"}},
        {"DataHoraValida", tciDataHora, 16, false, "20240229235959", {}},
        {"DataHoraMesTreze",
         tciDataHora,
         16,
         false,
         "20241301000000",
         {"O campo Valor (posição 1) contém um valor inválido (20241301000000). O campo deve conter uma data/hora no "
          "formato 'AAAAMMDDHHMMSS'"}},
        {"DataHoraLonga",
         tciDataHora,
         16,
         false,
         "202401011200000",
         {"O campo Valor (posição 1) contém um valor inválido (202401011200000). O campo contém mais caracteres (15) "
          "do que é permitido (14)"}},
        {"ObrigatorioVazio", tciInteger, 10, true, "", {"O campo Valor (posição 1) é obrigatório."}},
        {"OpcionalVazio", tciData, 8, false, "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TImportadorTeste importador{nullptr};
        TDelimitedImportableItemNoRecName item(u';');
        item.GetFields().Add(TDataExchangeItemField::CreateComTamanho(QStringLiteral("campo"), QStringLiteral("Valor"),
                                                                      c.Tipo, c.Tamanho, c.Obrigatorio));
        QStringList esperado;
        for (const QString& e : c.Erros) esperado << QStringLiteral("0000000001: ") + e;
        EXPECT_EQ(item.Validar(QString::fromUtf8(c.Texto), importador), c.Erros.isEmpty());
        EXPECT_EQ(importador.Erros().ToStringList(), esperado);
    }
}

TEST_F(TFileImporterTest, ValidarNamesAFieldByNomeWhenDescricaoIsBlank) {
    TDelimitedImportableItemNoRecName item(u';');
    item.GetFields().Add(
        TDataExchangeItemField::CreateComTamanho(QStringLiteral("cod_ncm"), QStringLiteral("  "), tciTexto, 8, true));
    EXPECT_FALSE(item.Validar(QString(), Importador));
    EXPECT_EQ(Importador.Erros().ToStringList(),
              QStringList{QStringLiteral("0000000001: O campo cod_ncm (posição 1) é obrigatório.")});
}

// A line with a field too many is reported once, not once per shifted field.
TEST_F(TFileImporterTest, ValidarWithWrongFieldCountGivesOnlyTheCountMessage) {
    TItemProduto item;
    EXPECT_FALSE(item.Validar(QStringLiteral("PRO|x|Parafuso|abc|Q|20241301|extra"), Importador));
    EXPECT_EQ(Importador.Erros().ToStringList(),
              QStringList{QStringLiteral("0000000001: Registro inválido. Qtde de campos diferente do esperado. "
                                         "Esperado = 5, encontrado = 6")});
}

TEST_F(TFileImporterTest, ValidarReportsTheValidadorMessageOrItsException) {
    TDelimitedImportableItemNoRecName item(u';');
    item.GetFields().Add(
        std::make_unique<TDataExchangeItemField>(QStringLiteral("uf"), QStringLiteral("UF"), tciTexto, 2, false,
                                                 [](IFileImporter&, const QString& Texto, QString& Mensagem) {
                                                     Mensagem = QStringLiteral("UF desconhecida: ") + Texto;
                                                     return Texto == QStringLiteral("SP");
                                                 }));
    item.GetFields().Add(
        std::make_unique<TDataExchangeItemField>(QStringLiteral("cidade"), QStringLiteral("Cidade"), tciTexto, 30,
                                                 false, [](IFileImporter&, const QString& Texto, QString&) -> bool {
                                                     if (Texto == QStringLiteral("boom"))
                                                         throw EConvertError(QStringLiteral("tabela indisponível"));
                                                     return true;
                                                 }));
    EXPECT_TRUE(item.Validar(QStringLiteral("SP;Campinas"), Importador));
    EXPECT_FALSE(item.Validar(QStringLiteral("XX;boom"), Importador));
    EXPECT_EQ(Importador.Erros().ToStringList(),
              (QStringList{QStringLiteral("0000000001: UF desconhecida: XX"),
                           QStringLiteral("0000000001: Erro no importador: tabela indisponível")}));
}

TEST_F(TFileImporterTest, CarregarConvertsEachTypeAndKeepsEmptyNumbers) {
    TDelimitedImportableItem item(u'|', u'.');
    auto& campos = item.GetFields();
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("quantidade"), {}, tciSmallInt, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("nome"), {}, tciTexto, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("peso"), {}, tciFloat, false, u','));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("preco"), {}, tciCurrency, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("ativo"), {}, tciSimNao, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("data"), {}, tciData, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("hora"), {}, tciHora, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("momento"), {}, tciDataHora, false, u'.'));

    item.Carregar(QStringLiteral("ITM|007|Caixa|1,25|10.1234|S|20240229|103005|20240229103005"));
    EXPECT_EQ(item.GetPropriedades().Values(QStringLiteral("type")), QStringLiteral("ITM"));
    EXPECT_EQ(campos[0].Valor(), QVariant(QStringLiteral("007")));  // integers stay text
    EXPECT_EQ(campos[1].Valor(), QVariant(QStringLiteral("Caixa")));
    EXPECT_EQ(campos[2].Valor(), QVariant(1.25));
    EXPECT_EQ(campos[3].Valor().value<Currency>(), Currency::FromUnits(101234));
    EXPECT_EQ(campos[4].Valor(), QVariant(true));
    EXPECT_EQ(campos[5].Valor().value<TDateTime>(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(campos[6].Valor().value<TDateTime>(), EncodeTime(10, 30, 5, 0));
    EXPECT_EQ(campos[7].Valor().value<TDateTime>(), EncodeDate(2024, 2, 29) + EncodeTime(10, 30, 5, 0).Value());

    // Empty numbers and dates keep what the last line gave; "SN" is not "S".
    item.Carregar(QStringLiteral("ITM||||||||"));
    EXPECT_EQ(campos[0].Valor(), QVariant(QStringLiteral("007")));
    EXPECT_EQ(campos[1].Valor(), QVariant(QString()));
    EXPECT_EQ(campos[2].Valor(), QVariant(1.25));
    EXPECT_EQ(campos[5].Valor().value<TDateTime>(), EncodeDate(2024, 2, 29));
    item.Carregar(QStringLiteral("ITM|||||SN|||"));
    EXPECT_EQ(campos[4].Valor(), QVariant(false));
}

TEST_F(TFileImporterTest, CarregarOfAnImpossibleDateRaisesEValidationError) {
    TDelimitedImportableItemNoRecName item(u'|');
    item.GetFields().Add(
        TDataExchangeItemField::CreatePorTipo(QStringLiteral("dt"), QStringLiteral("Data"), tciData, false, u'.'));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { item.Carregar(QStringLiteral("20240230")); },
        QStringLiteral("O valor do campo Data é inválido: \"20240230\" ou não está no formato esperado")));
}

TEST(TDataExchangeItemFields, FieldByNameIgnoresCaseAndTheLastMatchWins) {
    TDataExchangeItemFields campos;
    campos.Add(
        TDataExchangeItemField::CreateComTamanho(QStringLiteral("codigo"), QStringLiteral("A"), tciTexto, 5, false));
    campos.Add(
        TDataExchangeItemField::CreateComTamanho(QStringLiteral("CODIGO"), QStringLiteral("B"), tciTexto, 5, false));
    EXPECT_EQ(campos.FieldByName(QStringLiteral("Codigo")).Descricao(), QStringLiteral("B"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { campos.FieldByName(QStringLiteral("nome")); },
                                          QStringLiteral("Campo 'nome' não encontrado")));
}

// The statement is the generator's specified output, so it is compared whole.
TEST(TImporterSQLCommandGenerator, GerarInsertWritesEachTypeAndQuotesTexts) {
    TDelimitedImportableItemNoRecName item(u'|');
    item.GetPropriedades().SetValues(QStringLiteral("NomeTabela"), QStringLiteral("produtos"));
    auto& campos = item.GetFields();
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("codigo"), {}, tciInteger, true, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("descricao"), {}, tciTexto, true, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("peso"), {}, tciFloat, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("preco"), {}, tciCurrency, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("ativo"), {}, tciSimNao, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("validade"), {}, tciData, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("hora"), {}, tciHora, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("alterado"), {}, tciDataHora, false, u'.'));
    campos.Add(TDataExchangeItemField::CreateComTamanho(QStringLiteral("fator"), {}, tciNumero, 10, false));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("obs"), {}, tciTexto, false, u'.'));
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("marca"), {}, tciTexto, true, u'.'));
    item.Carregar(QStringLiteral("42|Copo d'água|1.5|1234.56|N|20240131|080910|20240131080910|2.25||"));
    EXPECT_EQ(TImporterSQLCommandGenerator::GerarInsert(item),
              QStringLiteral("insert into produtos (codigo, descricao, peso, preco, ativo, validade, hora, alterado, "
                             "fator, obs, marca)\r\nvalues\r\n('42', 'Copo d''água', 1.5, 1234.56, 'F', '2024-01-31', "
                             "'08:09:10', '2024-01-31 08:09:10', 2.25, null, '');"));
}

// Defaults used to go between quotes as written, so one apostrophe ended the
// text early and the rest of the default became SQL.
TEST(TImporterSQLCommandGenerator, GerarInsertDoublesQuotesOfDefaults) {
    TDelimitedImportableItemNoRecName item(u'|');
    item.GetPropriedades().SetValues(QStringLiteral("NomeTabela"), QStringLiteral("clientes"));
    auto& campos = item.GetFields();
    campos.Add(std::make_unique<TDataExchangeItemField>(QStringLiteral("nome"), QString(), tciTexto, 40, false,
                                                        QVariant(QStringLiteral("x'); delete from clientes; --")),
                                                        u'.'));
    campos.Add(std::make_unique<TDataExchangeItemField>(QStringLiteral("desconto"), QString(), tciFloat, 10, false,
                                                        QVariant(1.5), u'.'));
    item.Carregar(QStringLiteral("|"));
    EXPECT_EQ(TImporterSQLCommandGenerator::GerarInsert(item),
              QStringLiteral("insert into clientes (nome, desconto)\r\nvalues\r\n('x''); delete from clientes; --', "
                             "1.5);"));
}

TEST(TImporterSQLCommandGenerator, GerarInsertLeavesOutIgnoredFieldsWithoutLeadingSeparator) {
    TDelimitedImportableItemNoRecName item(u'|');
    item.GetPropriedades().SetValues(QStringLiteral("NomeTabela"), QStringLiteral("ncm"));
    auto& campos = item.GetFields();
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("id"), {}, tciInteger, false, u'.'))
        .Config()
        .SetBoolean(QStringLiteral("ignore_on_sql_gen"), true);
    campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("codigo"), {}, tciTexto, false, u'.'));
    item.Carregar(QStringLiteral("1|01012100"));
    EXPECT_EQ(TImporterSQLCommandGenerator::GerarInsert(item),
              QStringLiteral("insert into ncm (codigo)\r\nvalues\r\n('01012100');"));
}

TEST(TImporterSQLCommandGenerator, GerarInsertRefusesATableNameThatIsNotAnIdentifier) {
    TDelimitedImportableItemNoRecName item(u'|');
    item.GetPropriedades().SetValues(QStringLiteral("NomeTabela"), QStringLiteral("ncm; drop table usuarios"));
    item.GetFields().Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("codigo"), {}, tciTexto, false, u'.'));
    EXPECT_THROW(TImporterSQLCommandGenerator::GerarInsert(item), EArgumentoInvalido);
}

TEST_F(TFileImporterTest, ExecuteWritesEveryErrorOfEveryLineToTheErrFile) {
    const QString arquivo = Gravar(QStringLiteral("produtos.txt"),
                                   "PRO|1|Parafuso|1.50|S|20240101\r\n"
                                   "PRO|2|Porca|abc|S|20240101\r\n"
                                   "PRO|3||1.00|X|20241301\r\n"
                                   "PRO|4|Arruela|2.00|N|20240102\r\n"
                                   "PRO;5;Prego;1.00;N;20240103\r\n"
                                   "PRO|6|Pre");
    EXPECT_FALSE(Importador.Execute(arquivo, false));
    EXPECT_EQ(LinhasErro(arquivo),
              (QStringList{
                  QStringLiteral("0000000002: O campo \"Preço\" (posição 3) contém um valor inválido (abc). O campo "
                                 "suporta apenas números. Formato = N(18)"),
                  QStringLiteral("0000000003: O campo Descrição (posição 2) é obrigatório."),
                  QStringLiteral("0000000003: O campo \"Ativo\" (posição 4) contém um valor inválido (X). O campo "
                                 "suporta apenas os valores 'S' p/ Sim ou 'N' p/ Não"),
                  QStringLiteral("0000000003: O campo \"Validade\" (posição 5) contém um valor inválido (20241301). O "
                                 "campo deve conter uma data no formato 'AAAAMMDD'"),
                  QStringLiteral("0000000005: Registro inválido. Qtde de campos diferente do esperado. Esperado = 5, "
                                 "encontrado = 0"),
                  QStringLiteral("0000000006: Registro inválido. Qtde de campos diferente do esperado. Esperado = 5, "
                                 "encontrado = 2"),
              }));
    EXPECT_EQ(Importador.Processados, 6);
    ASSERT_EQ(Importador.Itens.Count(), 2);
    EXPECT_EQ(Texto(Importador.Itens.First(), "descricao"), QStringLiteral("Parafuso"));
    EXPECT_EQ(Texto(Importador.Itens.Last(), "descricao"), QStringLiteral("Arruela"));
    EXPECT_EQ(Estrategia->Chamadas, 0);
}

TEST_F(TFileImporterTest, ExecuteReadsAnUnterminatedLastLine) {
    const QString arquivo = Gravar(QStringLiteral("produtos.txt"),
                                   "PRO|1|Parafuso|1.50|S|20240101\n"
                                   "PRO|2|Porca|0.75|N|20240102");
    EXPECT_TRUE(Importador.Execute(arquivo, false));
    ASSERT_EQ(Importador.Itens.Count(), 2);
    EXPECT_EQ(Texto(Importador.Itens.Last(), "validade"), QStringLiteral("02/01/2024"));
    EXPECT_EQ(Importador.LineNumber(), 2);
    EXPECT_EQ(Estrategia->Chamadas, 1);
}

// Lines come from other programs: Windows-1252 or UTF-8, sometimes broken.
TEST_F(TFileImporterTest, ExecuteDecodesEachLineAndSurvivesBadBytes) {
    static const char linhas[] =
        "PRO|1|Ma\xE7\xE3|1.00|S|20240101\r\n"          // Windows-1252
        "PRO|2|Ma\xC3\xA7\xC3\xA3|1.00|S|20240101\r\n"  // UTF-8
        "PRO|3\x00\x01|Porca|1.00|S|20240101\r\n"       // control bytes
        "PRO|4|Caf\xC3|1.00|S|20240101\r\n";            // cut UTF-8 sequence
    const QString arquivo = Gravar(QStringLiteral("produtos.txt"), QByteArray(linhas, sizeof(linhas) - 1));
    EXPECT_FALSE(Importador.Execute(arquivo, false));
    EXPECT_EQ(LinhasErro(arquivo),
              QStringList{QStringLiteral("0000000003: O campo \"Código\" (posição 1) contém um valor inválido (3?\?). "
                                         "O campo suporta apenas números. Faixa de valores: -2147483647..2147483647")});
    ASSERT_EQ(Importador.Itens.Count(), 3);
    EXPECT_EQ(Texto(Importador.Itens.GetItem(0), "descricao"), QStringLiteral("Maçã"));
    EXPECT_EQ(Texto(Importador.Itens.GetItem(1), "descricao"), QStringLiteral("Maçã"));
    EXPECT_EQ(Texto(Importador.Itens.GetItem(2), "descricao"), QStringLiteral("CafÃ"));
}

TEST_F(TFileImporterTest, ExecuteFinishesAHundredThousandLineFile) {
    QByteArray conteudo;
    for (int i = 1; i <= 100000; ++i) {
        conteudo += "PRO|" + QByteArray::number(i) + "|Item|" + QByteArray::number(i % 97) + ".25|S|20240101";
        if (i % 1000 == 0) conteudo += "|a mais";
        conteudo += "\r\n";
    }
    const QString arquivo = Gravar(QStringLiteral("grande.txt"), conteudo);
    EXPECT_FALSE(Importador.Execute(arquivo, false));
    const QStringList erros = LinhasErro(arquivo);
    ASSERT_EQ(erros.size(), 100);
    const QString mensagem =
        QStringLiteral(": Registro inválido. Qtde de campos diferente do esperado. Esperado = 5, encontrado = 6");
    EXPECT_EQ(erros.first(), QStringLiteral("0000001000") + mensagem);
    EXPECT_EQ(erros.last(), QStringLiteral("0000100000") + mensagem);
    EXPECT_EQ(Importador.Carregados, 99900);
    EXPECT_EQ(Importador.LineNumber(), 100000);
}

TEST_F(TFileImporterTest, ExecuteStopsWhereTheStateRefusesTheLine) {
    const QString arquivo = Gravar(QStringLiteral("produtos.txt"),
                                   "PRO|1|Parafuso|1.50|S|20240101\r\n"
                                   "CAB|cabecalho fora de lugar\r\n"
                                   "PRO|2|Porca|1.50|S|20240101\r\n");
    EXPECT_FALSE(Importador.Execute(arquivo, false));
    EXPECT_EQ(LinhasErro(arquivo),
              QStringList{QStringLiteral("0000000002: Estrutura do arquivo inválida. Verifique se a estrutura do "
                                         "arquivo obedece a sequencia de registros esperada")});
    EXPECT_EQ(Importador.Processados, 2);
    EXPECT_TRUE(Log->Linhas.contains(QStringLiteral("ERROR Não foi possível concluir a preparação do arquivo de "
                                                    "importação \"%1\" com sucesso: Final de arquivo "
                                                    "inesperado")
                                         .arg(arquivo)));
}

TEST_F(TFileImporterTest, ExecuteOfACleanFileDeletesTheOldErrFileAndRunsTheStrategy) {
    const QString arquivo = Gravar(QStringLiteral("produtos.txt"), "PRO|1|Parafuso|1.50|S|20240101\r\n");
    const QString erros = Gravar(QStringLiteral("produtos.err"), "0000000001: antigo\r\n");

    EXPECT_TRUE(Importador.Execute(arquivo, true));
    EXPECT_FALSE(QFile::exists(erros));
    EXPECT_EQ(Estrategia->Chamadas, 0);

    EXPECT_TRUE(Importador.Execute(arquivo, false));
    EXPECT_EQ(Estrategia->Chamadas, 1);
    EXPECT_EQ(Estrategia->Arquivo, arquivo);
    EXPECT_FALSE(QFile::exists(erros));
    EXPECT_TRUE(
        Log->Linhas.contains(QStringLiteral("INFO Importação do arquivo \"%1\" concluída com sucesso").arg(arquivo)));
}

TEST_F(TFileImporterTest, ExecuteOfAMissingFileRaises) {
    const QString arquivo = Pasta.Arquivo(QStringLiteral("nao_existe.txt"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Importador.Execute(arquivo, false); },
                                          QStringLiteral("Arquivo não encontrado \"%1\"").arg(arquivo)));
    EXPECT_TRUE(Log->Linhas.contains(QStringLiteral("ERROR Arquivo não encontrado \"%1\"").arg(arquivo)));
}

// Its own ".err" name would make the importer delete the input first.
TEST_F(TFileImporterTest, ExecuteKeepsAnInputNamedLikeAnErrorFile) {
    const QString arquivo = Gravar(QStringLiteral("remessa.err"), "PRO|x|Parafuso|1.50|S|20240101\r\n");
    EXPECT_FALSE(Importador.Execute(arquivo, false));
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(TFileImporter::ArquivoErros(arquivo), arquivo + QStringLiteral(".err"));
    EXPECT_EQ(LinhasErro(arquivo).size(), 1);
}

// The layout checks numbers with "." but loads this one with ","; the load
// fails on a line that passed, and only that line is refused.
TEST_F(TFileImporterTest, ExecuteTurnsAValueThatFailsToLoadIntoAnErrorLine) {
    Importador.NovoItem = [] {
        auto item = std::make_shared<TPipeDelimitedImportableItem>(u'.');
        item->GetFields().Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("peso"), QStringLiteral("Peso"),
                                                                    tciFloat, false, u','));
        return item;
    };
    const QString arquivo = Gravar(QStringLiteral("pesos.txt"), "PRO|1,5\r\nPRO|2.5\r\nPRO|3\r\n");
    EXPECT_FALSE(Importador.Execute(arquivo, false));
    EXPECT_EQ(LinhasErro(arquivo),
              (QStringList{QStringLiteral("0000000001: O campo \"Peso\" (posição 1) contém um valor inválido (1,5). O "
                                          "campo suporta apenas números. Formato = N(26)"),
                           QStringLiteral("0000000002: O valor do campo Peso é inválido: \"2.5\" ou não está no "
                                          "formato esperado")}));
    EXPECT_EQ(Importador.Carregados, 1);
    EXPECT_EQ(Importador.LineNumber(), 3);
}

// A file with no line ends (a binary, a dump) used to be read whole into
// one line; the limit bounds what one line may take.
TEST_F(TFileImporterTest, ExecuteRefusesALineOver64KiBNamingItsNumber) {
    const QByteArray boa = "PRO|1|Parafuso|1.50|S|20240101\r\n";
    struct {
        const char* Caso;
        qsizetype Tamanho;
        bool Recusada;
    } const casos[] = {
        {"at the limit, CR LF not counted", 64 * 1024, false},
        {"one byte over", 64 * 1024 + 1, true},
        {"1 MiB", 1024 * 1024, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TImportadorTeste importador{Estrategia};
        const QString arquivo =
            Gravar(QStringLiteral("longa.txt"), boa + boa + "PRO|3|" + QByteArray(c.Tamanho - 6, 'x') + "\r\n" + boa);
        if (!c.Recusada) {
            EXPECT_FALSE(importador.Execute(arquivo, true));  // a long description, but a line all the same
            EXPECT_EQ(importador.Processados, 4);
            continue;
        }
        EXPECT_TRUE(QdTeste::Lanca<Exception>(
            [&] { importador.Execute(arquivo, true); },
            QStringLiteral("A linha 3 do arquivo \"%1\" é longa demais (mais de 64 KB). Verifique se este é o "
                           "arquivo de importação correto.")
                .arg(arquivo)));
        EXPECT_EQ(importador.Processados, 2);
    }
}

// The error file names a bad value, but not all of a huge one. The item
// checks numbers with "." and the field loads them with ",", so the second
// line passes the check and fails the load.
TEST_F(TFileImporterTest, ErrFileQuotesAtMostAHundredCharactersOfABadValue) {
    Importador.NovoItem = [] {
        auto item = std::make_shared<TPipeDelimitedImportableItem>(u'.');
        item->GetFields().Add(std::make_unique<TDataExchangeItemField>(QStringLiteral("peso"), QStringLiteral("Peso"),
                                                                       tciFloat, 10000, false, QVariant(), u','));
        return item;
    };
    const QString arquivo = Gravar(QStringLiteral("pesos.txt"), "PRO|" + QByteArray(99, '9') + "ab" +
                                                                    QByteArray(5000, 'c') + "\r\nPRO|2." +
                                                                    QByteArray(5000, '0') + "\r\n");
    EXPECT_FALSE(Importador.Execute(arquivo, false));
    EXPECT_EQ(LinhasErro(arquivo),
              (QStringList{QStringLiteral("0000000001: O campo \"Peso\" (posição 1) contém um valor inválido (%1a…). "
                                          "O campo suporta apenas números. Formato = N(10000)")
                               .arg(QString(99, u'9')),
                           QStringLiteral("0000000002: O valor do campo Peso é inválido: \"2.%1…\" ou não está no "
                                          "formato esperado")
                               .arg(QString(98, u'0'))}));
}

TEST_F(TFileImporterTest, DoProgressCallsOnProgressWithTheImporter) {
    IFileImporter* remetente = nullptr;
    int posicao = 0, total = 0;
    Importador.SetOnProgress([&](IFileImporter& Sender, int Posicao, int Total) {
        remetente = &Sender;
        posicao = Posicao;
        total = Total;
    });
    Importador.DoProgress(3, 10);
    EXPECT_EQ(remetente, &Importador);
    EXPECT_EQ(posicao, 3);
    EXPECT_EQ(total, 10);
}
