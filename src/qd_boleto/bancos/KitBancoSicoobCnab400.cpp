// Sicoob CNAB 400: the remittance header and detail, and the return reader.
#include "KitBancoSicoob.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoSicoobCnab400_impl {

QString Especie400(const QString& EspecieDoc) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
    };
    const QString e = Trim(EspecieDoc);
    for (const auto& [sigla, codigo] : especies)
        if (e == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return PadRight(e, 2);
}

QString TipoPagador400(TKitPessoa Pessoa) {
    return Pessoa == pFisica ? QStringLiteral("01") : Pessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("99");
}

// A rate with four decimals, as the detail's fine wants it.
qint64 QuatroCasas(double Taxa) {
    return KitCnabRegistro::DigitosTaxa(Taxa, 4);
}

// The return fields this reader takes, where the common layout has them or not.
namespace Retorno {
using KitCnabLeitura::TCampoRetorno;
using enum KitCnabRegistro::TTipoCampoCnab;
using namespace KitCnabLeitura::Detalhe400;
constexpr TCampoRetorno NossoNumero{67, 8, "Nosso Número", tcnNumero};
constexpr TCampoRetorno Carteira{107, 2, "Carteira/Modalidade", tcnNumero};
constexpr TCampoRetorno DataCredito{176, 6, "Data de Crédito", tcnData};
constexpr TCampoRetorno Tarifa{182, 7, "Tarifa de Cobrança", tcnValor};
}  // namespace Retorno

constexpr KitCnabLeitura::TCampoNumerico Valores[] = {
    KitCnabLeitura::Numerico(Retorno::ValorTitulo), KitCnabLeitura::Numerico(Retorno::Pago),
    KitCnabLeitura::Numerico(Retorno::Ocorrencia), KitCnabLeitura::Numerico(Retorno::NossoNumero),
};

const QString Arquivo = QStringLiteral("um retorno CNAB 400 do SICOOB");

}  // namespace KitBancoSicoobCnab400_impl

namespace sicoob400 = KitBancoSicoobCnab400_impl;

void TKitBancoSicoob::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 19, "Identificação do Arquivo", QStringLiteral("01REMESSA01COBRANÇA")), Brancos(20, 7),
         Digitos(27, 4, "Prefixo da Cooperativa", cedente.Agencia()),
         Fixo(31, 1, "Dígito da Cooperativa", PadRight(cedente.AgenciaDigito, 1)),
         Digitos(32, 9, "Código do Cliente/Beneficiário", Trim(cedente.CodigoCedente)), Brancos(41, 6),
         Fixo(47, 30, "Nome do Beneficiário", PadLeft(Trim(cedente.Nome).left(30), 30, u' ')),
         Fixo(77, 18, "Identificação do Banco", QStringLiteral("756BANCOOBCED     ")),
         Data(95, 6, "Data da Gravação", Now()), Inteiro(101, 7, "Seqüencial da Remessa", NumeroRemessa),
         Brancos(108, 287), Inteiro(395, 6, "Seqüencial do Registro", 1)})));
}

void TKitBancoSicoob::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    if (Trim(Titulo.Carteira()).isEmpty())
        throw EKitBoleto(QStringLiteral("Carteira Inválida.\r\n"));
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    QStringList partes;
    for (const QString& linha : Titulo.Mensagem)
        partes.append(Trim(linha));
    const QString mensagem = partes.join(QString());
    const bool temDesconto = Titulo.ValorDesconto != Currency();

    using namespace KitCnabRegistro;
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("1")),
         Fixo(2, 2, "Tipo de Inscrição do Beneficiário",
              cedente.TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02")),
         Fixo(4, 14, "CPF/CNPJ do Beneficiário", PadLeft(SomenteNumeros(cedente.CNPJCPF()), 14, u' ')),
         Digitos(18, 4, "Prefixo da Cooperativa", cedente.Agencia()),
         Fixo(22, 1, "Dígito da Cooperativa", cedente.AgenciaDigito.isEmpty() ? QStringLiteral("0")
                                                                               : cedente.AgenciaDigito.left(1)),
         Fixo(23, 8, "Conta Corrente", PadLeft(SomenteNumeros(cedente.Conta()).right(8), 8)),
         Fixo(31, 1, "Dígito da Conta", PadRight(cedente.ContaDigito, 1)), Zeros(32, 6, "Convênio de Cobrança"),
         Codigo(38, 25, "Número de Controle do Participante", Trim(Titulo.SeuNumero)),
         Digitos(63, 12, "Nosso Número", Titulo.NossoNumero() + CalcularDigitoVerificador(Titulo)),
         Inteiro(75, 2, "Número da Parcela", std::max(1, Titulo.Parcela())), Zeros(77, 2, "Grupo de Valor"),
         Brancos(79, 7), Zeros(86, 3, "Indicativo de Mensagem ou Sacador/Avalista"), Zeros(89, 1, "Prefixo do Título"),
         Zeros(90, 5, "Variação da Carteira"), Zeros(95, 1, "Conta Caução"), Zeros(96, 6, "Número do Contrato"),
         Brancos(102, 4),
         Fixo(106, 1, "Tipo de Emissão", Cedente().ResponEmissao == tbCliEmite ? QStringLiteral("2") : QStringLiteral("1")),
         Digitos(107, 2, "Carteira/Modalidade", Trim(cedente.Modalidade)),
         Fixo(109, 2, "Comando/Movimento", TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo)),
         Codigo(111, 10, "Seu Número/Número do Título", Trim(Titulo.NumeroDocumento)),
         Data(121, 6, "Data de Vencimento", Titulo.Vencimento()),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Inteiro(140, 3, "Número do Banco", 756),
         Digitos(143, 4, "Prefixo da Cooperativa", cedente.Agencia()),
         Fixo(147, 1, "Dígito da Cooperativa", PadRight(cedente.AgenciaDigito, 1)),
         Fixo(148, 2, "Espécie do Título", sicoob400::Especie400(Titulo.EspecieDoc)),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("1") : QStringLiteral("0")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento),
         Digitos(157, 2, "Primeira Instrução", Trim(Titulo.Instrucao1)),
         Digitos(159, 2, "Segunda Instrução", Trim(Titulo.Instrucao2)),
         // A monthly rate only: the layout has no field for money a day.
         CampoMoraJuros(161, 6, "Taxa de Mora Mês", Titulo, true, 4),
         Inteiro(167, 6, "Taxa de Multa", sicoob400::QuatroCasas(PercentualMultaExato(167, "Taxa de Multa", Titulo, 4))),
         Fixo(173, 1, "Tipo de Distribuição",
              cedente.IdentDistribuicao == tbClienteDistribui ? QStringLiteral("2") : QStringLiteral("1")),
         temDesconto && Titulo.DataDesconto != TDateTime() ? Data(174, 6, "Data do Primeiro Desconto", Titulo.DataDesconto)
                                                           : Zeros(174, 6, "Data do Primeiro Desconto"),
         Valor(180, 13, "Valor do Primeiro Desconto", Titulo.ValorDesconto),
         Fixo(193, 1, "Código da Moeda", QStringLiteral("9")), Zeros(194, 12, "Valor do IOF"),
         Zeros(206, 13, "Valor do Abatimento"), Fixo(219, 2, "Tipo de Inscrição do Pagador", sicoob400::TipoPagador400(sacado.Pessoa)),
         Digitos(221, 14, "CPF/CNPJ do Pagador", sacado.CNPJCPF), Texto(235, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(275, 37, "Endereço do Pagador", Trim(sacado.Logradouro + u' ' + sacado.Numero)),
         Texto(312, 15, "Bairro do Pagador", sacado.Bairro), Digitos(327, 8, "CEP do Pagador", sacado.CEP),
         Texto(335, 15, "Cidade do Pagador", sacado.Cidade), Texto(350, 2, "UF do Pagador", sacado.UF),
         Texto(352, 40, "Observações/Mensagem", mensagem),
         Inteiro(392, 2, "Número de Dias para Protesto", Titulo.DiasDeProtesto()), Brancos(394, 1),
         Inteiro(395, 6, "Seqüencial do Registro", Linhas.size() + 1)})));
}

void TKitBancoSicoob::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (Copy(header, 1, 9) != u"02RETORNO")
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);

    // Everything that could refuse the file is checked before anything changes.
    KitCnabLeitura::ConferirRetorno400(Linhas, sicoob400::Valores, sicoob400::Arquivo);
    namespace R = sicoob400::Retorno;
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data da Gravação", "DDMMYY"}},
        {'1', KitCnabLeitura::Numerico(R::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(R::Vencimento, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(R::DataCredito, "DDMMYY")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, sicoob400::Arquivo);

    // The own number is read whole (8 digits) or without its check digit (7):
    // the layout version says which while the titles take it, and both it and
    // the size come back however the reading ends, for the slips made later.
    struct TGuardaVersao {
        TKitBancoSicoob& Banco;
        int Versao;
        ~TGuardaVersao() { Banco.LayoutVersaoArquivo = Versao; }
    } guardaVersao{*this, LayoutVersaoArquivo};
    const TKitTamanhoNossoNumLeitura guardaTamanho(*this, TamanhoMaximoNossoNum, TamanhoMaximoNossoNum);
    const bool completo = boleto.LerNossoNumeroCompleto || LayoutVersaoArquivo == 810;

    const auto data = [](const QString& Linha, int Posicao) {
        return KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYY"));
    };
    boleto.DataArquivo = data(header, 95);
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 101, 7), 0);
    const QString primeira = Linhas.value(1);
    boleto.DataCreditoLanc = data(primeira, 111);

    if (boleto.LeCedenteRetorno) {
        TKitCedente& cedente = Cedente();
        cedente.CodigoCedente = Trim(Copy(header, 32, 8));
        cedente.Nome = Trim(Copy(header, 47, 30));
        cedente.SetTipoInscricao(StrToIntDef(Copy(primeira, 2, 2), 0) == 11 ? pFisica : pJuridica);
        cedente.SetAgencia(Trim(Copy(primeira, 18, 4)));
        cedente.AgenciaDigito = Trim(Copy(primeira, 22, 1));
        cedente.SetConta(Trim(Copy(primeira, 23, 8)));
        cedente.ContaDigito = Trim(Copy(primeira, 31, 1));
        try {
            cedente.SetCNPJCPF(Trim(Copy(primeira, 4, 14)));
        } catch (const Exception&) {
            // A file with a bad number still names its assignor; keep ours.
        }
    }

    boleto.ListadeBoletos().Clear();
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        TKitTitulo& t = boleto.CriarTituloNaLista(int(i) + 1);
        const auto texto = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
            return Copy(linha, Campo.Posicao, Campo.Tamanho);
        };
        const auto valor = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
            return KitCnabLeitura::Valor(linha, Campo.Posicao, Campo.Tamanho);
        };
        t.SeuNumero = Trim(texto(R::SeuNumero));
        t.NumeroDocumento = Trim(texto(R::NumeroDocumento));
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(StrToIntDef(texto(R::Ocorrencia), 0));
        t.DataOcorrencia = data(linha, R::DataOcorrencia.Posicao);
        t.SetVencimento(data(linha, R::Vencimento.Posicao));
        t.SetValorDocumento(valor(R::ValorTitulo));
        t.ValorIOF = valor(R::IOF);
        t.ValorAbatimento = valor(R::Abatimento);
        t.ValorDesconto = valor(R::Desconto);
        t.ValorMoraJuros = KitCnabLeitura::Centavos(StrToInt64Def(Trim(texto(R::Juros)), 0));
        t.ValorOutrosCreditos = valor(R::OutrosCreditos);
        t.ValorRecebido = valor(R::Pago);
        t.SetCarteira(texto(R::Carteira));
        LayoutVersaoArquivo = completo ? 810 : 81;
        t.SetNossoNumero(Copy(linha, R::NossoNumero.Posicao, completo ? 8 : 7));
        LayoutVersaoArquivo = guardaVersao.Versao;
        t.ValorDespesaCobranca = valor(R::Tarifa);
        t.ValorOutrasDespesas = valor(R::OutrasDespesas);
        if (StrToInt64Def(texto(R::DataCredito), 0) > 0)
            t.DataCredito = data(linha, R::DataCredito.Posicao);
    }
}
