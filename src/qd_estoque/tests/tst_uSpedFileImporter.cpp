#include <dmInventario.h>
#include <uSpedFileImporter.h>

#include <uAppCore.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

namespace {

const char* const Abertura = "|0000|019|0|01122024|31122024|LOJA UM LTDA|12345678000195||SP|123456789012|3550308|||A|1|";
const char* const Cnpj = "12345678000195";

struct TCaso {
    const char* Nome;
    QList<const char*> Linhas;  // after the 0000 record, unless the first is one
    const char* Leitor;         // the reader's error alone, or "" when it passes
    const char* Validador;      // with the validator listening, or "" when it passes
};

class TSpedLeitorTest : public ::testing::TestWithParam<TCaso> {
protected:
    QString Arquivo(const TCaso& c) {
        QByteArray conteudo;
        if (c.Linhas.isEmpty() || !QByteArray(c.Linhas.first()).startsWith("|0000|")) conteudo += Abertura + QByteArray("\r\n");
        for (const char* l : c.Linhas) conteudo += QByteArray(l) + "\r\n";
        const QString caminho = FPasta.Arquivo(QStringLiteral("sped.txt"));
        QdTeste::GravarArquivo(caminho, conteudo);
        return caminho;
    }
    template <class F>
    static QString Erro(F&& Acao) {
        try {
            Acao();
        } catch (const uAppCore::EValidationError& e) {
            return e.Message();
        }
        return QString();
    }
    QdTeste::TPastaTemporaria FPasta;
};

TEST_P(TSpedLeitorTest, LeOuRecusaNomeandoLinhaECampo) {
    const TCaso& c = GetParam();
    const QString arquivo = Arquivo(c);
    EXPECT_EQ(Erro([&] { TSpedFileProcessor(std::make_shared<TFileReader>(arquivo)).Processar(); }),
              QString::fromUtf8(c.Leitor));
    EXPECT_EQ(Erro([&] { TValidadorArquivoSped(QString::fromLatin1(Cnpj)).Executar(arquivo); }),
              QString::fromUtf8(c.Validador));
}

const char* const Ok = "";

INSTANTIATE_TEST_SUITE_P(
    Casos, TSpedLeitorTest,
    ::testing::Values(
        TCaso{"Completo",
              {"|0001|0|", "|H001|0|", "|H005|31122024|1234,56|01|", "|H010|A|UN|2|10,5|21|0||||21|", "|H990|5|",
               "|9999|6|"},
              Ok,
              Ok},
        TCaso{"Abertura16Campos",
              {"|0000|019|0|01122024|31122024|LOJA|12345678000195||SP|1|3550308|||A|1|X|"},
              "Registro inválido na linha 1",
              "Registro inválido na linha 1"},
        TCaso{"CnpjPontuadoComparadoPelosDigitos",
              {"|0000|019|0|01122024|31122024|LOJA|12.345.678/0001-95||SP|1|3550308|||A|1|"},
              Ok,
              Ok},
        TCaso{"OutraEmpresa",
              {"|0000|019|0|01122024|31122024|LOJA|98765432000198||SP|1|3550308|||A|1|"},
              Ok,
              "Erro (Registro: 0000): O CNPJ da empresa não corresponde ao CNPJ que consta no arquivo."},
        TCaso{"IndMov1", {"|H001|1|"}, "Erro (Registro H001): O sped informado não contém itens",
              "Erro (Registro H001): O sped informado não contém itens"},
        TCaso{"IndMov2", {"|H001|2|"}, Ok, "Erro (Registro: H001): O inventário não contém itens."},
        TCaso{"H001SemCampo", {"|H001||"}, "Registro inválido na linha 2", "Registro inválido na linha 2"},
        TCaso{"DataInexistente", {"|H001|0|", "|H005|31022024|10,00|01|"}, "Valor inválido no campo DT_INV na linha 3",
              "Valor inválido no campo DT_INV na linha 3"},
        TCaso{"DataComLetras", {"|H005|3l122024|10,00|01|"}, "Valor inválido no campo DT_INV na linha 2",
              "Valor inválido no campo DT_INV na linha 2"},
        TCaso{"ValorComPonto", {"|H005|31122024|1.234,56|01|"}, "Valor inválido no campo VL_INV na linha 2",
              "Valor inválido no campo VL_INV na linha 2"},
        TCaso{"QuantidadeVazia", {"|H005|31122024|10,00|01|", "|H010|A|UN||10,5|21|0||||"},
              "Valor inválido no campo QTD na linha 3", "Valor inválido no campo QTD na linha 3"},
        TCaso{"UnitarioInvalido", {"|H005|31122024|10,00|01|", "|H010|A|UN|1|abc|21|0||||"},
              "Valor inválido no campo VL_UNIT na linha 3", "Valor inválido no campo VL_UNIT na linha 3"},
        TCaso{"NoveCampos", {"|H005|31122024|10,00|01|", "|H010|A|UN|1|10|10|0||||"}, Ok, Ok},
        TCaso{"DezCampos", {"|H005|31122024|10,00|01|", "|H010|A|UN|1|10|10|0||||10|"}, Ok, Ok},
        TCaso{"OnzeCampos", {"|H005|31122024|10,00|01|", "|H010|A|UN|1|10|10|0||||10|X|"},
              "Registro inválido na linha 3", "Registro inválido na linha 3"},
        TCaso{"UnitarioNegativoNaTolerancia", {"|H005|31122024|10,00|01|", "|H010|A|UN|1|-0,0005|0|0||||"}, Ok, Ok},
        TCaso{"UnitarioNegativo", {"|H005|31122024|10,00|01|", "|H010|A|UN|1|-0,01|0|0||||"}, Ok,
              "Erro (Registro: H010): Valor do item inválido.\r\n\r\nCodigo: A\r\nValor: -0,01"},
        TCaso{"H010AntesDoH005", {"|H001|0|", "|H010|A|UN|1|10|10|0||||"}, Ok,
              "Registro H010 antes do registro H005 (data do inventário) na linha 3"},
        TCaso{"OutrosRegistrosIgnorados", {"|C100|qualquer|coisa|", "|H990|x|", "|9999|", "lixo"}, Ok, Ok}),
    [](const auto& Info) { return std::string(Info.param.Nome); });

// What the listeners receive: the fields as numbers and a date, and the count
// of items.
class TOuvinte : public ISpedOuvinte0000, public ISpedOuvinteBlocoH {
public:
    void Registro0000(TSpedFileProcessor&, const QString& CNPJ) override { Recebido << QStringLiteral("0000:") + CNPJ; }
    void RegistroH001(TSpedFileProcessor&, const QString& IndMov) override { Recebido << QStringLiteral("H001:") + IndMov; }
    void RegistroH005(TSpedFileProcessor&, const TSped_H005& R) override {
        Recebido << QStringLiteral("H005:%1:%2:%3").arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), R.DT_INV)).arg(R.VL_INV).arg(R.MOT_INV);
    }
    void RegistroH010(TSpedFileProcessor& Sender, const TSped_H010& R) override {
        Recebido << QStringLiteral("H010:%1:%2:%3:%4@%5").arg(R.COD_ITEM, R.UNID).arg(R.QTD).arg(R.VL_UNIT).arg(Sender.NumeroLinha());
    }
    void FimBlocoH(TSpedFileProcessor&) override { Recebido << QStringLiteral("fim"); }
    QStringList Recebido;
};

TEST(TSpedFileProcessorTest, EntregaOsCamposAosOuvintes) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("sped.txt"));
    // The last line without its line break, Latin-1 text.
    QdTeste::GravarArquivo(arquivo, QByteArray(Abertura) + "\r\n|H001|0|\r\n|H005|31122024|1234,56|01|\n"
                                    "|H010|P\xc7|UN|2,5|0,123456|0,31|0||||\r\n|H010|B|KG|1|2|2|0||||2|");
    TSpedFileProcessor processador(std::make_shared<TFileReader>(arquivo));
    TOuvinte ouvinte;
    processador.DataProcessor().SetOuvinte0000(&ouvinte);
    processador.DataProcessor().SetOuvinteBlocoH(&ouvinte);
    QStringList eventos;
    processador.DataProcessor().OnInicio = [&](TSpedDataProcessor&) { eventos << QStringLiteral("inicio"); };
    processador.DataProcessor().OnFim = [&](TSpedDataProcessor&) { eventos << QStringLiteral("fim"); };
    processador.OnProgresso = [&](TSpedFileProcessor&, const QString& M) { eventos << M; };
    processador.Processar();

    EXPECT_EQ(ouvinte.Recebido, QStringList({QStringLiteral("0000:12345678000195"), QStringLiteral("H001:0"),
                                             QStringLiteral("H005:31/12/2024:1234.56:01"),
                                             QString::fromUtf8("H010:PÇ:UN:2.5:0.123456@4"),
                                             QStringLiteral("H010:B:KG:1:2@5")}));
    EXPECT_EQ(processador.QtdeItens(), 2);
    EXPECT_EQ(eventos.first(), QStringLiteral("inicio"));
    EXPECT_EQ(eventos[1], QStringLiteral("Processando Linha 1"));
    EXPECT_EQ(eventos.last(), QStringLiteral("fim"));
}

// The end event fires also when an error stops the reading.
TEST(TSpedFileProcessorTest, FimTambemNoErro) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("sped.txt"));
    QdTeste::GravarArquivo(arquivo, "|H005|99999999|1|01|\r\n");
    TSpedFileProcessor processador(std::make_shared<TFileReader>(arquivo));
    bool fim = false;
    processador.DataProcessor().OnFim = [&](TSpedDataProcessor&) { fim = true; };
    EXPECT_THROW(processador.Processar(), uAppCore::EValidationError);
    EXPECT_TRUE(fim);
}

TEST(TSpedFileProcessorTest, ArquivoAusenteRecusado) {
    EXPECT_THROW(TFileReader(QStringLiteral("/nao/existe/sped.txt")), EInOutError);
}

}  // namespace
