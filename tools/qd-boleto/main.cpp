// qd-boleto linha <json>
// qd-boleto remessa <json> --pasta <dir> [--cnab 240|400] [--numero N]
//
// Reads the bank, the assignor and the titles from a JSON file (the format is
// in Usage) and prints each title's own number, barcode and digitable line, or
// writes their remittance file, so a person can check a slip by hand against
// what the bank prints. Errors go to stderr in Portuguese with exit code 1;
// a wrong command line gives the usage and exit code 2.
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoRegistro.h>
#include <KitBoletoUtil.h>

#include <SysUtils.h>
#include <uAppCoreValidadores.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace main_impl {

const char* const Usage =
    "uso: qd-boleto linha <arquivo.json>\n"
    "     qd-boleto remessa <arquivo.json> --pasta <pasta> [--cnab 240|400] [--numero N]\n"
    "  linha    mostra, de cada título, o nosso número, o código de barras (44 dígitos)\n"
    "           e a linha digitável (47 dígitos)\n"
    "  remessa  grava o arquivo de remessa dos títulos na pasta e mostra o nome dele\n"
    "           (--cnab: layout, 400 se omitido; --numero: número da remessa, 1 se omitido)\n"
    "\n"
    "O arquivo JSON (UTF-8); todo valor é texto entre aspas, chaves desconhecidas são recusadas:\n"
    "{\n"
    "  \"Banco\": código do banco (\"001\", \"237\", \"389\"...) ou tipo de cobrança\n"
    "           (\"cobBancoDoBrasil\", \"cobBradesco\", \"cobBancoMercantil\"...),\n"
    "  \"Cedente\": {\"Nome\", \"CNPJCPF\", \"Agencia\", \"AgenciaDigito\", \"Conta\", \"ContaDigito\",\n"
    "              \"Convenio\", \"CodigoCedente\", \"CodigoTransmissao\", \"Modalidade\",\n"
    "              \"Carteira\" (a dos títulos que não trazem a sua), \"Logradouro\", \"NumeroRes\",\n"
    "              \"Complemento\", \"Bairro\", \"Cidade\", \"UF\", \"CEP\"},\n"
    "  \"Titulos\": [{\"Carteira\", \"NossoNumero\", \"NumeroDocumento\", \"SeuNumero\", \"EspecieDoc\",\n"
    "               \"DataDocumento\" e \"Vencimento\" (dd/mm/aaaa),\n"
    "               \"ValorDocumento\" (\"1234,56\", \"1.234,56\" ou \"1234.56\"),\n"
    "               \"JurosDia\" (R$ ao dia) ou \"JurosMes\" (% ao mês), \"DataJuros\" (o vencimento se omitida),\n"
    "               \"MultaPercentual\" (%) ou \"MultaValor\" (R$), \"DataMulta\" (o dia seguinte ao vencimento),\n"
    "               \"Desconto\" (R$) e \"DataDesconto\" (até quando vale), \"Abatimento\" (R$),\n"
    "               \"DiasProtesto\" e \"TipoDiasProtesto\" (\"corridos\", o padrão, ou \"uteis\"),\n"
    "               \"Sacado\": {\"NomeSacado\", \"CNPJCPF\", \"Logradouro\", \"Numero\", \"Complemento\",\n"
    "                          \"Bairro\", \"Cidade\", \"UF\", \"CEP\", \"Email\"}}]\n"
    "}\n";

void Print(FILE* Stream, const QString& Text) { std::fputs((Text + u'\n').toLocal8Bit().constData(), Stream); }

// One text field of a JSON object and what takes its value. Fields are set in
// the table's order, not the file's: the layout reads some of them while it
// checks others (the agreement before the own number, the wallet before both).
using TCampo = std::pair<const char*, std::function<void(const QString&)>>;

std::function<void(const QString&)> Texto(QString& Campo) {
    return [&Campo](const QString& Valor) { Campo = Valor; };
}

// An absent object reads as empty; anything else but an object is refused.
QJsonObject Objeto(const QJsonValue& Valor, const QString& Onde) {
    if (!Valor.isUndefined() && !Valor.isObject())
        throw Exception(QStringLiteral("%1 deve ser um objeto JSON entre chaves.").arg(Onde));
    return Valor.toObject();
}

// Sets the fields found in Dados; Aninhados are keys read elsewhere.
void LerCampos(const QJsonObject& Dados, const QString& Onde, const std::vector<TCampo>& Campos,
               const QStringList& Aninhados = {}) {
    for (auto it = Dados.begin(); it != Dados.end(); ++it) {
        bool conhecida = Aninhados.contains(it.key());
        for (const TCampo& campo : Campos) conhecida = conhecida || it.key() == QLatin1String(campo.first);
        if (!conhecida)
            throw Exception(QStringLiteral("Chave desconhecida em %1: \"%2\". Confira o nome (veja qd-boleto --help).")
                                .arg(Onde, it.key()));
    }
    for (const TCampo& campo : Campos) {
        const QJsonValue valor = Dados.value(QLatin1String(campo.first));
        if (valor.isUndefined()) continue;
        // Numbers would go through a double: money and codes stay exact as text.
        if (!valor.isString())
            throw Exception(QStringLiteral("%1.%2 deve ser texto entre aspas, por exemplo \"%2\": \"123\".")
                                .arg(Onde, QLatin1String(campo.first)));
        campo.second(valor.toString());
    }
}

// Cents from "1234,56", "1.234,56" or "1234.56", never through a double; dots
// group thousands only before a decimal comma, so "1.234" is refused as unclear.
Currency LerValor(const QString& Texto, const QString& Onde) {
    static const QRegularExpression milhares(QStringLiteral(R"(^(\d{1,3}(?:\.\d{3})+),(\d{2})$)"));
    static const QRegularExpression simples(QStringLiteral(R"(^(\d+)(?:[.,](\d{1,2}))?$)"));
    QRegularExpressionMatch m = milhares.match(Texto);
    if (!m.hasMatch()) m = simples.match(Texto);
    const QString inteiros = m.captured(1).remove(u'.');
    if (!m.hasMatch() || inteiros.size() > 13)
        throw Exception(QStringLiteral("Valor inválido em %1: \"%2\". Use, por exemplo, \"1234,56\", \"1.234,56\" "
                                       "ou \"1234.56\".")
                            .arg(Onde, Texto));
    const qint64 centavos = inteiros.toLongLong() * 100 + m.captured(2).leftJustified(2, u'0').toLongLong();
    return Currency::FromUnits(centavos * 100);
}

// A percentage with up to four decimals ("2", "2,5", "0.0333"), above zero.
double LerTaxa(const QString& Texto, const QString& Onde) {
    static const QRegularExpression taxa(QStringLiteral(R"(^\d{1,3}(?:[.,]\d{1,4})?$)"));
    const double valor = QString(Texto).replace(u',', u'.').toDouble();
    if (!taxa.match(Texto).hasMatch() || valor <= 0)
        throw Exception(QStringLiteral("Taxa inválida em %1: \"%2\". Use a porcentagem, por exemplo \"2\" ou \"2,5\".")
                            .arg(Onde, Texto));
    return valor;
}

TDateTime LerData(const QString& Texto, const QString& Onde) {
    const QDate data = QDate::fromString(Texto, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw Exception(QStringLiteral("Data inválida em %1: \"%2\". Use dd/mm/aaaa, por exemplo \"31/12/2026\".")
                            .arg(Onde, Texto));
    return EncodeDate(Word(data.year()), Word(data.month()), Word(data.day()));
}

// The number's check digits, here so that the message says whose number is
// wrong (Quem: "do cedente", "do sacado do título 2"), where it is in the
// file and what was typed; the layout's own "CNPJ inválido" says neither.
void ConferirDocumento(const QString& Numero, const QString& Quem, const QString& Onde) {
    if (Numero.trimmed().isEmpty()) return;
    const QString digitos = SomenteNumeros(Numero);
    const bool cpf = digitos.size() == 11;
    const bool cnpj = digitos.size() == 14;
    if ((cpf && TCPF::EhValido(digitos, true)) || (cnpj && TCNPJ::EhValido(digitos, true))) return;
    const QString tipo = cpf ? QStringLiteral("CPF") : cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF/CNPJ");
    throw Exception(QStringLiteral("%1 inválido %2 (%3): \"%4\". Confira os dígitos: um CPF tem 11 e um CNPJ 14, "
                                   "com os verificadores no fim.")
                        .arg(tipo, Quem, Onde, Numero));
}

TKitPessoa PessoaPorDocumento(const QString& CNPJCPF) {
    const qsizetype digitos = SomenteNumeros(CNPJCPF).size();
    return digitos == 0 ? pNenhum : digitos == 11 ? pFisica : digitos == 14 ? pJuridica : pOutras;
}

TKitTipoCobranca TipoCobrancaPorNome(const QString& Nome) {
    static const std::pair<const char*, TKitTipoCobranca> tipos[] = {
        {"cobBancoDoBrasil", cobBancoDoBrasil},
        {"cobSantander", cobSantander},
        {"cobCaixaEconomica", cobCaixaEconomica},
        {"cobBradesco", cobBradesco},
        {"cobItau", cobItau},
        {"cobBancoMercantil", cobBancoMercantil},
        {"cobSicred", cobSicred},
        {"cobBancoob", cobBancoob},
        {"cobBanrisul", cobBanrisul},
        {"cobBanestes", cobBanestes},
        {"cobHSBC", cobHSBC},
        {"cobBancoDoNordeste", cobBancoDoNordeste},
        {"cobBRB", cobBRB},
        {"cobBicBanco", cobBicBanco},
        {"cobBancoSafra", cobBancoSafra},
        {"cobBancoCECRED", cobBancoCECRED},
    };
    for (const auto& [nome, tipo] : tipos)
        if (Nome.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0 ||
            Nome.compare(QLatin1String(nome + 3), Qt::CaseInsensitive) == 0)
            return tipo;
    throw Exception(QStringLiteral("Banco desconhecido: \"%1\". Informe o código do banco (por exemplo \"001\") ou o "
                                   "tipo de cobrança (por exemplo \"cobBancoDoBrasil\").")
                        .arg(Nome));
}

void DefinirBanco(TKitBoleto& Boleto, const QJsonValue& Banco) {
    if (!Banco.isString() || Banco.toString().trimmed().isEmpty())
        throw Exception(
            QStringLiteral("Informe o banco em \"Banco\", como texto: o código (por exemplo \"001\") ou o "
                           "tipo de cobrança (por exemplo \"cobBancoDoBrasil\")."));
    const QString texto = Banco.toString().trimmed();
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    const TKitTipoCobranca tipo = numero ? TKitBoleto::TipoCobrancaPorCodigoBanco(codigo) : TipoCobrancaPorNome(texto);
    try {
        Boleto.Banco().SetTipoCobranca(tipo);
    } catch (const EKitBoleto&) {
        throw;
    } catch (const Exception&) {
        // The selector's own words are for developers: this bank has no layout yet.
        throw Exception(QStringLiteral("O banco \"%1\" ainda não tem layout de boleto neste programa.").arg(texto));
    }
}

void LerCedente(TKitBoleto& Boleto, const QJsonObject& Dados, QString& Carteira) {
    TKitCedente& c = Boleto.Cedente();
    LerCampos(Dados, QStringLiteral("Cedente"),
              {{"Nome", Texto(c.Nome)},
               {"CNPJCPF",
                [&c](const QString& v) {
                    ConferirDocumento(v, QStringLiteral("do cedente"), QStringLiteral("Cedente.CNPJCPF"));
                    c.SetTipoInscricao(SomenteNumeros(v).size() == 11 ? pFisica : pJuridica);
                    c.SetCNPJCPF(v);
                }},
               {"Agencia", [&c](const QString& v) { c.SetAgencia(v); }},
               {"AgenciaDigito", Texto(c.AgenciaDigito)},
               {"Conta", [&c](const QString& v) { c.SetConta(v); }},
               {"ContaDigito", Texto(c.ContaDigito)},
               {"Convenio", Texto(c.Convenio)},
               {"CodigoCedente", Texto(c.CodigoCedente)},
               {"CodigoTransmissao", Texto(c.CodigoTransmissao)},
               {"Modalidade", Texto(c.Modalidade)},
               {"Carteira", Texto(Carteira)},
               {"Logradouro", Texto(c.Logradouro)},
               {"NumeroRes", Texto(c.NumeroRes)},
               {"Complemento", Texto(c.Complemento)},
               {"Bairro", Texto(c.Bairro)},
               {"Cidade", Texto(c.Cidade)},
               {"UF", Texto(c.UF)},
               {"CEP", Texto(c.CEP)}});
}

void LerTitulo(TKitBoleto& Boleto, const QJsonObject& Dados, int Numero, const QString& Onde,
               const QString& Carteira) {
    TKitTitulo& t = Boleto.CriarTituloNaLista();
    if (!Dados.contains(QLatin1String("Carteira")) && !Carteira.isEmpty()) t.SetCarteira(Carteira);
    LerCampos(
        Dados, Onde,
        {{"Carteira", [&t](const QString& v) { t.SetCarteira(v); }},
         {"NossoNumero", [&t](const QString& v) { t.SetNossoNumero(v); }},
         {"NumeroDocumento", Texto(t.NumeroDocumento)},
         {"SeuNumero", Texto(t.SeuNumero)},
         {"EspecieDoc", Texto(t.EspecieDoc)},
         {"DataDocumento",
          [&](const QString& v) { t.DataDocumento = LerData(v, Onde + QStringLiteral(".DataDocumento")); }},
         {"Vencimento", [&](const QString& v) { t.SetVencimento(LerData(v, Onde + QStringLiteral(".Vencimento"))); }},
         {"ValorDocumento",
          [&](const QString& v) { t.SetValorDocumento(LerValor(v, Onde + QStringLiteral(".ValorDocumento"))); }},
         // What the bank charges besides the value, read after the due date they count from.
         {"JurosDia",
          [&](const QString& v) {
              t.CodigoMoraJuros = cjValorDia;
              t.ValorMoraJuros = LerValor(v, Onde + QStringLiteral(".JurosDia"));
          }},
         {"JurosMes",
          [&](const QString& v) {
              t.CodigoMoraJuros = cjTaxaMensal;
              t.TaxaMoraJuros = LerTaxa(v, Onde + QStringLiteral(".JurosMes"));
          }},
         {"DataJuros", [&](const QString& v) { t.DataMoraJuros = LerData(v, Onde + QStringLiteral(".DataJuros")); }},
         {"MultaPercentual",
          [&](const QString& v) {
              t.MultaValorFixo = false;
              t.PercentualMulta = LerTaxa(v, Onde + QStringLiteral(".MultaPercentual"));
          }},
         {"MultaValor",
          [&](const QString& v) {
              t.MultaValorFixo = true;
              t.PercentualMulta = LerValor(v, Onde + QStringLiteral(".MultaValor")).ToDouble();
          }},
         {"DataMulta", [&](const QString& v) { t.DataMulta = LerData(v, Onde + QStringLiteral(".DataMulta")); }},
         {"Desconto", [&](const QString& v) { t.ValorDesconto = LerValor(v, Onde + QStringLiteral(".Desconto")); }},
         {"DataDesconto",
          [&](const QString& v) { t.DataDesconto = LerData(v, Onde + QStringLiteral(".DataDesconto")); }},
         {"Abatimento",
          [&](const QString& v) { t.ValorAbatimento = LerValor(v, Onde + QStringLiteral(".Abatimento")); }},
         {"TipoDiasProtesto",
          [&](const QString& v) {
              if (v != u"corridos" && v != u"uteis")
                  throw Exception(QStringLiteral("%1.TipoDiasProtesto deve ser \"corridos\" ou \"uteis\": \"%2\".")
                                      .arg(Onde, v));
              t.SetTipoDiasProtesto(v == u"uteis" ? diUteis : diCorridos);
          }},
         {"DiasProtesto",
          [&](const QString& v) {
              bool ok = false;
              const int dias = v.toInt(&ok);
              if (!ok || dias < 1 || dias > 99)
                  throw Exception(QStringLiteral("%1.DiasProtesto deve ser um número de 1 a 99: \"%2\".").arg(Onde, v));
              t.SetDiasDeProtesto(dias);
          }}},
        {QStringLiteral("Sacado")});
    if (t.TemMoraJuros() && t.DataMoraJuros == TDateTime()) t.DataMoraJuros = t.Vencimento();
    if (t.ValorMoraJuros > Currency() && t.TaxaMoraJuros > 0)
        throw Exception(QStringLiteral("%1: informe JurosDia ou JurosMes, não os dois.").arg(Onde));
    if (Dados.contains(QLatin1String("MultaValor")) && Dados.contains(QLatin1String("MultaPercentual")))
        throw Exception(QStringLiteral("%1: informe MultaPercentual ou MultaValor, não os dois.").arg(Onde));
    if (t.ValorDesconto > Currency() && t.DataDesconto == TDateTime())
        throw Exception(QStringLiteral("%1: o Desconto pede a DataDesconto até a qual vale.").arg(Onde));
    const QString onde = Onde + QStringLiteral(".Sacado");
    TKitSacado& s = t.Sacado;
    LerCampos(Objeto(Dados.value(QLatin1String("Sacado")), onde), onde,
              {{"NomeSacado", Texto(s.NomeSacado)},
               {"CNPJCPF",
                [&](const QString& v) {
                    ConferirDocumento(v, QStringLiteral("do sacado do título %1").arg(Numero),
                                      onde + QStringLiteral(".CNPJCPF"));
                    s.CNPJCPF = v;
                    s.Pessoa = PessoaPorDocumento(v);
                }},
               {"Logradouro", Texto(s.Logradouro)},
               {"Numero", Texto(s.Numero)},
               {"Complemento", Texto(s.Complemento)},
               {"Bairro", Texto(s.Bairro)},
               {"Cidade", Texto(s.Cidade)},
               {"UF", Texto(s.UF)},
               {"CEP", Texto(s.CEP)},
               {"Email", Texto(s.Email)}});
}

void LerArquivo(TKitBoleto& Boleto, const QString& Nome) {
    QFile arquivo(Nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(
            QStringLiteral("Não foi possível abrir o arquivo %1. Verifique o nome e a permissão de leitura.")
                .arg(Nome));
    const QByteArray bytes = arquivo.readAll();
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(bytes, &erro);
    if (erro.error != QJsonParseError::NoError)
        throw Exception(
            QStringLiteral("O arquivo %1 não é um JSON válido (linha %2): confira aspas, vírgulas e chaves.")
                .arg(Nome)
                .arg(bytes.left(erro.offset).count('\n') + 1));
    if (!documento.isObject())
        throw Exception(
            QStringLiteral("O arquivo %1 deve conter um objeto JSON com \"Banco\", \"Cedente\" e \"Titulos\".")
                .arg(Nome));
    const QJsonObject raiz = documento.object();
    LerCampos(raiz, QStringLiteral("o arquivo"), {},
              {QStringLiteral("Banco"), QStringLiteral("Cedente"), QStringLiteral("Titulos")});
    DefinirBanco(Boleto, raiz.value(QLatin1String("Banco")));
    QString carteira;
    LerCedente(Boleto, Objeto(raiz.value(QLatin1String("Cedente")), QStringLiteral("Cedente")), carteira);
    const QJsonArray titulos = raiz.value(QLatin1String("Titulos")).toArray();
    if (titulos.isEmpty()) throw Exception(QStringLiteral("Informe ao menos um título em \"Titulos\"."));
    for (qsizetype i = 0; i < titulos.size(); ++i) {
        const QString onde = QStringLiteral("Titulos[%1]").arg(i + 1);
        try {
            LerTitulo(Boleto, Objeto(titulos[i], onde), int(i) + 1, onde, carteira);
        } catch (const Exception& e) {
            // The layout's own messages do not say which title they are about.
            if (e.Message().contains(onde)) throw;
            throw Exception(onde + QStringLiteral(": ") + e.Message());
        }
    }
}

void MostrarLinhas(TKitBoleto& Boleto) {
    TKitBanco& banco = Boleto.Banco();
    for (int i = 0; i < Boleto.ListadeBoletos().Count(); ++i) {
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        QString barras;
        try {
            barras = banco.MontarCodigoBarras(t);
        } catch (const EKitBoleto& e) {
            // The library's refusals do not say which title they are about.
            throw Exception(QStringLiteral("Titulos[%1]: %2").arg(i + 1).arg(e.Message()));
        }
        if (i > 0) Print(stdout, QString());
        Print(stdout, QStringLiteral("Nosso número: ") + banco.MontarCampoNossoNumero(t));
        Print(stdout, QStringLiteral("Código de barras: ") + barras);
        Print(stdout, QStringLiteral("Linha digitável: ") + banco.MontarLinhaDigitavel(barras, t));
        // The lines the slip prints for the bank's instructions, to hold beside the remittance.
        QStringList instrucoes;
        Boleto.AdicionarMensagensPadroes(t, instrucoes);
        for (const QString& linha : instrucoes) Print(stdout, QStringLiteral("Instrução: ") + linha);
    }
}

int UsoErrado(const QString& Motivo) {
    if (!Motivo.isEmpty()) Print(stderr, QStringLiteral("qd-boleto: ") + Motivo);
    std::fputs(Usage, stderr);
    return 2;
}

}  // namespace main_impl

int main(int argc, char** argv) {
    using namespace main_impl;
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const bool remessa = !args.isEmpty() && args[0] == QLatin1String("remessa");
    if (args.size() < 2 || (args[0] != QLatin1String("linha") && !remessa)) return UsoErrado(QString());

    QString pasta;
    TKitLayoutRemessa layout = c400;
    int numero = 1;
    for (int i = 2; i < args.size(); i += 2) {
        const QString& opcao = args[i];
        if (!remessa || i + 1 >= args.size()) return UsoErrado(QStringLiteral("opção inesperada: %1").arg(opcao));
        const QString& valor = args[i + 1];
        bool ok = true;
        if (opcao == QLatin1String("--pasta"))
            pasta = valor;
        else if (opcao == QLatin1String("--cnab") && (valor == u"240" || valor == u"400"))
            layout = valor == u"240" ? c240 : c400;
        else if (opcao == QLatin1String("--numero"))
            numero = valor.toInt(&ok);
        else
            ok = false;
        if (!ok || numero <= 0) return UsoErrado(QStringLiteral("opção inválida: %1 %2").arg(opcao, valor));
    }
    if (remessa && pasta.isEmpty()) return UsoErrado(QStringLiteral("informe a pasta da remessa com --pasta"));

    FormatSettings = TFormatSettings::Brasil();
    RegistrarLayoutsBoleto();
    try {
        TKitBoleto boleto;
        LerArquivo(boleto, args[1]);
        if (!remessa) {
            MostrarLinhas(boleto);
            return 0;
        }
        boleto.DirArqRemessa = pasta;
        boleto.LayoutRemessa = layout;
        Print(stdout, boleto.GerarRemessa(numero));
    } catch (const Exception& e) {
        Print(stderr, QStringLiteral("qd-boleto: ") + e.Message());
        return 1;
    }
    return 0;
}
