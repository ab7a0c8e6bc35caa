// Ailos CNAB 400: header, the "7" detail with its "5" fine record, trailer,
// and the return reader.
#include "KitBancoAilos.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoAilosCnab400_impl {

QString Especie(const QString& EspecieDoc) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
    };
    for (const auto& [sigla, codigo] : especies)
        if (EspecieDoc == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return QStringLiteral("00");
}

// Only the bound, discounted and vendor titles of wallets 11 and 17 say so.
QString Caracteristica(int Carteira, TKitCaracTitulo Carac) {
    if (Carteira != 11 && Carteira != 17)
        return QString(5, u' ');
    switch (Carac) {
    case tcVinculada: return QStringLiteral("02VIN");
    case tcDescontada: return QStringLiteral("04DSC");
    case tcVendor: return QStringLiteral("08VDR");
    default: return QString(5, u' ');
    }
}

namespace D {
using enum KitCnabRegistro::TTipoCampoCnab;
constexpr KitCnabLeitura::TCampoRetorno Motivo{87, 2, "Motivo da Recusa", tcnNumero};
constexpr KitCnabLeitura::TCampoRetorno Ocorrencia{109, 2, "Código da Ocorrência", tcnNumero};
constexpr KitCnabLeitura::TCampoRetorno ValorTitulo{153, 13, "Valor do Título", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno Tarifa{182, 7, "Valor da Tarifa", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno OutrasDespesas{189, 13, "Outras Despesas", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno IOF{215, 13, "Valor do IOF", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno Abatimento{228, 13, "Valor do Abatimento", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno Desconto{241, 13, "Valor do Desconto", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno Juros{267, 13, "Juros de Mora", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno OutrosCreditos{280, 13, "Outros Créditos", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno Recebido{306, 13, "Valor Recebido", tcnValor};
constexpr KitCnabLeitura::TCampoRetorno DataCredito{176, 6, "Data do Crédito", tcnData};
}  // namespace D

constexpr KitCnabLeitura::TCampoNumerico Valores[] = {
    KitCnabLeitura::Numerico(D::ValorTitulo), KitCnabLeitura::Numerico(D::Tarifa),
    KitCnabLeitura::Numerico(D::OutrasDespesas), KitCnabLeitura::Numerico(D::IOF),
    KitCnabLeitura::Numerico(D::Abatimento), KitCnabLeitura::Numerico(D::Desconto),
    KitCnabLeitura::Numerico(D::Juros), KitCnabLeitura::Numerico(D::OutrosCreditos),
    KitCnabLeitura::Numerico(D::Recebido),
};

constexpr KitCnabLeitura::TCampoData Datas[] = {
    {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
    {'7', {111, 6, "Data da Ocorrência", "DDMMYY"}},
    {'7', {147, 6, "Data de Vencimento", "DDMMYY"}},
    {'7', KitCnabLeitura::Numerico(D::DataCredito, "DDMMYY")},
};

// The settlements and the other codes that say how a title was paid.
constexpr int CodigosLiquidacao[] = {5, 6, 7, 8, 15, 46};

}  // namespace KitBancoAilosCnab400_impl

namespace ailos400 = KitBancoAilosCnab400_impl;

void TKitBancoAilos::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 11, "Identificação do Arquivo", QStringLiteral("01REMESSA01")),
         Texto(12, 8, "Literal de Serviço", QStringLiteral("COBRANCA")), Brancos(20, 7),
         Digitos(27, 4, "Cooperativa", DigitosSemZeros(cedente.Agencia())),
         Texto(31, 1, "Dígito da Cooperativa", cedente.AgenciaDigito),
         Digitos(32, 8, "Conta", DigitosSemZeros(cedente.Conta())),
         Texto(40, 1, "Dígito da Conta", cedente.ContaDigito), Zeros(41, 6, "Complemento"),
         Texto(47, 30, "Nome da Empresa", cedente.Nome),
         Texto(77, 18, "Banco", PadLeft(IntToStr(Numero), 3) + Nome), Data(95, 6, "Data de Gravação", Now()),
         Inteiro(101, 7, "Número da Remessa", NumeroRemessa), Brancos(108, 22),
         Digitos(130, 7, "Convênio", DigitosSemZeros(cedente.Convenio)), Brancos(137, 258),
         Inteiro(395, 6, "Número Sequencial", 1)})));
}

void TKitBancoAilos::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    ConferirNossoNumero(Titulo);
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    bool carteiraNumerica = false;
    const int carteira = Trim(Titulo.Carteira()).toInt(&carteiraNumerica);
    if (!carteiraNumerica)
        throw EKitBoleto(QStringLiteral("Carteira \"%1\" inválida para o AILOS: informe a carteira em algarismos.")
                             .arg(Titulo.Carteira()));
    const QString movimento = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    // Protest: instruction 06 with its days after the due date; a write-off asks 44.
    QString instrucao = QStringLiteral("00");
    QString diasProtesto = QStringLiteral("  ");
    if ((movimento == u"01" || movimento == u"09") && Titulo.DataProtesto() > TDateTime()
        && Titulo.DataProtesto() > Titulo.Vencimento()) {
        instrucao = QStringLiteral("06");
        diasProtesto = CnabNumero(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto()), 2, "Dias para Protesto");
    } else if (movimento == u"02") {
        instrucao = QStringLiteral("44");
    }
    const QString tipoSacado = sacado.Pessoa == pFisica     ? QStringLiteral("01")
                             : sacado.Pessoa == pJuridica   ? QStringLiteral("02")
                                                            : QStringLiteral("00");
    const QString cep = SomenteNumeros(sacado.CEP);
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("7")),
         Fixo(2, 2, "Tipo de Inscrição da Empresa",
              cedente.TipoInscricao() == pJuridica ? QStringLiteral("02") : QStringLiteral("01")),
         Digitos(4, 14, "CNPJ ou CPF da Empresa", cedente.CNPJCPF()),
         Digitos(18, 4, "Cooperativa", DigitosSemZeros(cedente.Agencia())),
         Texto(22, 1, "Dígito da Cooperativa", cedente.AgenciaDigito),
         Digitos(23, 8, "Conta", DigitosSemZeros(cedente.Conta())),
         Texto(31, 1, "Dígito da Conta", cedente.ContaDigito), Digitos(32, 7, "Convênio", cedente.Convenio),
         Codigo(39, 25, "Uso da Empresa", Titulo.SeuNumero),
         Digitos(64, 17, "Nosso Número", FormatarNossoNumero(Titulo)), Zeros(81, 4, "Número da Parcela"),
         Brancos(85, 7), Inteiro(92, 3, "Modalidade", StrToIntDef(Trim(cedente.Modalidade), 0)),
         Zeros(95, 7, "Complemento"),
         Fixo(102, 5, "Característica", ailos400::Caracteristica(carteira, Titulo.CaracTitulo)),
         Fixo(107, 2, "Carteira", PadLeft(Titulo.Carteira(), 2)), Fixo(109, 2, "Código de Ocorrência", movimento),
         Codigo(111, 10, "Número do Documento", Titulo.NumeroDocumento),
         Data(121, 6, "Data de Vencimento", Titulo.Vencimento()),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Inteiro(140, 3, "Banco Cobrador", Numero),
         Zeros(143, 4, "Agência Cobradora"), Brancos(147, 1),
         Fixo(148, 2, "Espécie do Título", ailos400::Especie(Trim(Titulo.EspecieDoc))),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento), Fixo(157, 2, "Primeira Instrução", instrucao),
         Zeros(159, 2, "Segunda Instrução"),
         CampoMoraJuros(161, 13, "Juros de Mora", Titulo, false),
         Fixo(174, 6, "Data Limite para Desconto",
              Titulo.DataDesconto != TDateTime() ? FormatDateTime(QStringLiteral("ddmmyy"), Titulo.DataDesconto)
                                                 : QStringLiteral("000000")), Valor(180, 13, "Valor do Desconto", Titulo.ValorDesconto),
         Zeros(193, 13, "Valor do IOF"), Valor(206, 13, "Valor do Abatimento", Titulo.ValorAbatimento),
         Fixo(219, 2, "Tipo de Inscrição do Pagador", tipoSacado),
         Digitos(221, 14, "CNPJ ou CPF do Pagador", sacado.CNPJCPF), Texto(235, 37, "Nome do Pagador", sacado.NomeSacado),
         Brancos(272, 3), Texto(275, 40, "Endereço do Pagador", Trim(sacado.Logradouro) + QStringLiteral(", ") + Trim(sacado.Numero)),
         Texto(315, 12, "Bairro do Pagador", Trim(sacado.Bairro)),
         Fixo(327, 8, "CEP do Pagador", cep.size() <= 8 ? PadLeft(cep, 8, u' ') : cep),
         Texto(335, 15, "Cidade do Pagador", Trim(sacado.Cidade)), Texto(350, 2, "UF do Pagador", sacado.UF),
         Texto(352, 40, "Mensagem", Titulo.Mensagem.value(0)), Fixo(392, 2, "Dias para Protesto", diasProtesto),
         Brancos(394, 1), Inteiro(395, 6, "Número Sequencial", Linhas.size() + 1)})));
    // The fine goes in a record of its own, numbered after its detail.
    if (Titulo.PercentualMulta > 0)
        Linhas.append(MontarRegistro(QStringLiteral("Multa"), 400,
                                     {Fixo(1, 4, "Identificação do Registro", QStringLiteral("5992")),
                                      Data(5, 6, "Data da Multa", DataInicioMulta(Titulo)),
                                      Taxa(11, 12, "Percentual da Multa",
                                           PercentualMultaExato(11, "Percentual da Multa", Titulo)),
                                      Brancos(23, 372), Inteiro(395, 6, "Número Sequencial", Linhas.size() + 1)}));
}

void TKitBancoAilos::GerarRegistroTrailler400(QStringList& Linhas) {
    using namespace KitCnabRegistro;
    Linhas.append(MontarRegistro(QStringLiteral("Trailer"), 400,
                                 {Fixo(1, 1, "Identificação do Registro", QStringLiteral("9")), Brancos(2, 393),
                                  Inteiro(395, 6, "Número Sequencial", Linhas.size() + 1)}));
}

void TKitBancoAilos::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    ConferirBancoRetorno(Copy(header, 77, 3));
    const QString arquivo = QStringLiteral("um retorno CNAB 400 do %1").arg(Nome);
    KitCnabLeitura::ConferirRetorno400(Linhas, ailos400::Valores, arquivo, QStringLiteral("7"));
    KitCnabLeitura::ConferirDatas(Linhas, ailos400::Datas, arquivo);

    const QString agencia = Trim(Copy(header, 27, 4));
    const QString conta = Trim(Copy(header, 32, 8));
    const QString convenio = Copy(header, 41, 6);
    boleto.NumeroArquivo = StrToIntDef(convenio, 0);
    boleto.DataArquivo = KitCnabLeitura::Data(header, 95, QStringLiteral("DDMMYY"));
    ValidarCedenteRetorno(agencia, conta, QString(), false);
    // The file names its assignor: its data replace ours whether or not the
    // component was asked to read them.
    TKitCedente& cedente = Cedente();
    cedente.Nome = Trim(Copy(header, 47, 30));
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = Copy(header, 31, 1);
    cedente.SetConta(conta);
    cedente.ContaDigito = Copy(header, 40, 1);
    cedente.CodigoCedente = convenio;

    boleto.ListadeBoletos().Clear();
    namespace D = ailos400::D;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!linha.startsWith(u'7'))
            continue;
        const KitCnabLeitura::TLinhaRetorno l(linha, int(i) + 1, arquivo);
        TKitTitulo& t = boleto.CriarTituloNaLista(int(i) + 1);
        t.SeuNumero = Trim(Copy(linha, 39, 25));
        t.NumeroDocumento = Trim(Copy(linha, 117, 10));
        const int codigo = int(l.Numero(D::Ocorrencia));
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(codigo);
        if (std::ranges::find(ailos400::CodigosLiquidacao, codigo) != std::end(ailos400::CodigosLiquidacao)) {
            t.CodigoLiquidacao = l.Texto(D::Ocorrencia);
            t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
        }
        if (codigo >= 2 && codigo <= 10) {
            t.MotivoRejeicaoComando.append(l.Texto(D::Motivo));
            t.DescricaoMotivoRejeicaoComando.append(
                CodigoMotivoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.Numero(D::Motivo))));
        }
        t.DataOcorrencia = KitCnabLeitura::Data(linha, 111, QStringLiteral("DDMMYY"));
        if (const TDateTime vencimento = KitCnabLeitura::Data(linha, 147, QStringLiteral("DDMMYY"));
            vencimento != TDateTime())
            t.SetVencimento(vencimento);
        t.SetValorDocumento(l.Valor(D::ValorTitulo));
        t.ValorIOF = l.Valor(D::IOF);
        t.ValorAbatimento = l.Valor(D::Abatimento);
        t.ValorDesconto = l.Valor(D::Desconto);
        t.ValorRecebido = l.Valor(D::Recebido);
        t.ValorMoraJuros = KitCnabLeitura::Centavos(l.Texto(D::Juros).toLongLong());
        t.ValorOutrosCreditos = l.Valor(D::OutrosCreditos);
        t.SetNossoNumero(SequenciaDoRetorno(Copy(linha, 64, 17), SomenteNumeros(conta) + cedente.ContaDigito,
                                            int(i) + 1, 64, arquivo));
        t.SetCarteira(Copy(linha, 107, 2));
        t.ValorDespesaCobranca = l.Valor(D::Tarifa);
        t.ValorOutrasDespesas = l.Valor(D::OutrasDespesas);
        t.DataCredito = l.Data(D::DataCredito, QStringLiteral("DDMMYY"));
    }
}
