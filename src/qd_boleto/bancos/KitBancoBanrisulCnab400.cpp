// Banrisul's CNAB 400 remittance (header, one detail per title, trailer with
// the file's total) and return reader.
#include "KitBancoBanrisul.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

namespace KitBancoBanrisulCnab400_impl {

namespace Detalhe {
using namespace KitCnabLeitura;
using enum KitCnabRegistro::TTipoCampoCnab;
inline constexpr TCampoRetorno Ocorrencia{109, 2, "Código de Ocorrência", tcnNumero};
inline constexpr TCampoRetorno DataOcorrencia{111, 6, "Data da Ocorrência", tcnData};
inline constexpr TCampoRetorno Vencimento{147, 6, "Data de Vencimento", tcnData};
inline constexpr TCampoRetorno ValorTitulo{153, 13, "Valor do Título", tcnValor};
inline constexpr TCampoRetorno Tarifa{176, 13, "Valor das Despesas", tcnValor};
inline constexpr TCampoRetorno OutrasDespesas{189, 13, "Outras Despesas", tcnValor};
inline constexpr TCampoRetorno Abatimento{228, 13, "Valor do Abatimento", tcnValor};
inline constexpr TCampoRetorno Desconto{241, 13, "Valor do Desconto", tcnValor};
inline constexpr TCampoRetorno Recebido{254, 13, "Valor Recebido", tcnValor};
inline constexpr TCampoRetorno Juros{267, 13, "Juros de Mora", tcnValor};
inline constexpr TCampoRetorno OutrosCreditos{280, 13, "Outros Recebimentos", tcnValor};
inline constexpr TCampoRetorno DataCredito{296, 6, "Data do Crédito", tcnData};
constexpr TCampoNumerico Valores[] = {
    Numerico(ValorTitulo), Numerico(Tarifa),   Numerico(OutrasDespesas), Numerico(Abatimento),
    Numerico(Desconto),    Numerico(Recebido), Numerico(Juros),          Numerico(OutrosCreditos),
};
}  // namespace Detalhe

// The occurrences whose return carries reasons at 383 to 392.
bool ComMotivos(int Codigo) {
    return Codigo == 3 || Codigo == 16 || Codigo == 18;
}

// A date after the due date, or none.
bool Depois(TDateTime Data, TDateTime Vencimento) {
    return Data != TDateTime() && Data > Vencimento;
}

} // namespace KitBancoBanrisulCnab400_impl

namespace banrisul400 = KitBancoBanrisulCnab400_impl;

void TKitBanrisul::GerarRegistroHeader400(int, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    Remessa().ValorTotalLote = Currency();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 9, "Identificação do Arquivo", QStringLiteral("01REMESSA")), Brancos(10, 17),
         Digitos(27, 13, "Código do Beneficiário", AgenciaCodigoCedente()), Brancos(40, 7),
         Texto(47, 30, "Nome do Beneficiário", Cedente().Nome),
         Fixo(77, 11, "Código e Nome do Banco", QStringLiteral("041BANRISUL")), Brancos(88, 7),
         Data(95, 6, "Data de Gravação", Now()), Brancos(101, 294), Inteiro(395, 6, "Número Sequencial", 1)})));
}

void TKitBanrisul::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    using banrisul400::Depois;
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    // The codes the record takes are worked out here, never written back:
    // writing a remittance leaves the title as the user left it.
    const QString codigoMora = Titulo.CodigoMora().isEmpty() ? QStringLiteral("0") : Titulo.CodigoMora();
    // Protest or write-off after the due date keep the user's instruction;
    // without either the title goes as "23" whatever was typed.
    const bool protesto = Depois(Titulo.DataProtesto(), Titulo.Vencimento());
    const bool baixa = !protesto && Depois(Titulo.DataBaixa, Titulo.Vencimento());
    QString instrucao1 = Titulo.Instrucao1;
    if (protesto || baixa) {
        if (Trim(instrucao1).isEmpty())
            instrucao1 = protesto ? QStringLiteral("09") : QStringLiteral("15");
    } else {
        instrucao1 = QStringLiteral("23");
    }
    QString instrucao2 = Titulo.Instrucao2;
    if (Titulo.PercentualMulta > 0 && Trim(instrucao2).isEmpty())
        instrucao2 = QStringLiteral("18");
    // The fine goes only with instruction 18: taken by another, the bank
    // would charge none.
    if (Titulo.PercentualMulta > 0 && Trim(instrucao2) != u"18")
        throw EKitBoleto(QStringLiteral("Remessa do Banrisul, título %1: o título cobra multa, e a remessa CNAB 400 do "
                                        "Banrisul só a leva com a instrução 18 como segunda instrução, que está tomada "
                                        "por \"%2\"; nenhum arquivo foi gravado.")
                             .arg(Titulo.NumeroDocumento, Trim(instrucao2)));

    const QString carteira = Titulo.CaracTitulo == tcVinculada ? QStringLiteral("C")
                           : Titulo.CaracTitulo == tcVendor    ? QStringLiteral("F")
                                                               : QStringLiteral("1");
    const QString especie = cedente.ResponEmissao == tbBancoEmite   ? QStringLiteral("06")
                          : cedente.ResponEmissao == tbBancoReemite ? QStringLiteral("04")
                                                                    : QStringLiteral("08");
    const QString tipoSacado = sacado.Pessoa == pFisica   ? QStringLiteral("01")
                             : sacado.Pessoa == pJuridica ? QStringLiteral("02")
                                                          : QStringLiteral("99");
    const QString nossoNumero = PadLeft(Titulo.NossoNumero(), 8);
    const QString mensagem = Titulo.Mensagem.isEmpty() ? QString() : Titulo.Mensagem.first();
    const auto seHouver = [](bool Usar, const TCampoCnab& Campo) {
        return Usar ? Campo : Brancos(Campo.Posicao, Campo.Tamanho, Campo.Nome);
    };
    int diasLimite = -1;
    if (protesto)
        diasLimite = DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto());
    else if (baixa)
        diasLimite = DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa);
    const int diasJuros =
        Depois(Titulo.DataMoraJuros, Titulo.Vencimento()) ? DiasEntre(Titulo.Vencimento(), Titulo.DataMoraJuros) : 0;
    const qint64 multa = qRound64(PercentualMultaExato(322, "Percentual de Multa", Titulo, 1) * 10);

    // The record goes to the file, and the title to the total, only once it
    // was built: a refused title leaves the trailer as it was.
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("1")), Brancos(2, 16),
         Digitos(18, 13, "Código do Beneficiário", AgenciaCodigoCedente()), Brancos(31, 7),
         Codigo(38, 25, "Identificação do Título na Empresa", Titulo.SeuNumero),
         Digitos(63, 8, "Nosso Número", nossoNumero),
         Fixo(71, 2, "Dígitos do Nosso Número", CalcularDuploDigito(nossoNumero)),
         Texto(73, 32, "Mensagem", mensagem), Brancos(105, 3), Fixo(108, 1, "Tipo de Carteira", carteira),
         Fixo(109, 2, "Código de Ocorrência", CodigoMovimento400(Titulo.OcorrenciaOriginal.Tipo)),
         Codigo(111, 10, "Seu Número", Titulo.NumeroDocumento),
         Data(121, 6, "Data de Vencimento", Titulo.Vencimento()),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Inteiro(140, 3, "Banco Cobrador", 41),
         Brancos(143, 5), Fixo(148, 2, "Tipo de Documento", especie),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento),
         Codigo(157, 2, "Primeira Instrução", PadLeft(Trim(instrucao1), 2, u' ')),
         Codigo(159, 2, "Segunda Instrução", PadLeft(Trim(instrucao2), 2, u' ')),
         Fixo(161, 1, "Código de Mora", Trim(codigoMora).left(1)),
         // Banrisul's codes: 0 money a day, 1 a monthly rate.
         seHouver(Titulo.TemMoraJuros(),
                  CampoMoraJuros(162, 12, "Valor ou Taxa de Juros", Titulo,
                                 JurosEmTaxa(Titulo, Trim(codigoMora).left(1), u"0", u"1"))),
         seHouver(Titulo.DataDesconto != TDateTime(), Data(174, 6, "Data do Desconto", Titulo.DataDesconto)),
         seHouver(Titulo.ValorDesconto > Currency(), Valor(180, 13, "Valor do Desconto", Titulo.ValorDesconto)),
         seHouver(Titulo.ValorIOF > Currency(), Valor(193, 13, "Valor do IOF", Titulo.ValorIOF)),
         seHouver(Titulo.ValorAbatimento > Currency(), Valor(206, 13, "Valor do Abatimento", Titulo.ValorAbatimento)),
         Fixo(219, 2, "Tipo de Inscrição do Pagador", tipoSacado),
         Digitos(221, 14, "CNPJ ou CPF do Pagador", sacado.CNPJCPF), Texto(235, 35, "Nome do Pagador", sacado.NomeSacado),
         Brancos(270, 5),
         Texto(275, 40, "Endereço do Pagador", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
         Brancos(315, 7), seHouver(multa > 0, Inteiro(322, 3, "Percentual de Multa", multa)),
         Inteiro(325, 2, "Dias para Juros", diasJuros),
         Digitos(327, 8, "CEP do Pagador", PadRight(SomenteNumeros(sacado.CEP), 8, u'0')),
         Texto(335, 15, "Cidade do Pagador", sacado.Cidade), Texto(350, 2, "UF do Pagador", sacado.UF),
         Brancos(352, 18), seHouver(diasLimite >= 0, Inteiro(370, 2, "Dias para Protesto ou Baixa", qMax(diasLimite, 0))),
         Brancos(372, 23), Inteiro(395, 6, "Número Sequencial", Linhas.size() + 1)})));
    Remessa().ValorTotalLote = Remessa().ValorTotalLote + Titulo.ValorDocumento();
}

void TKitBanrisul::GerarRegistroTrailler400(QStringList& Linhas) {
    using namespace KitCnabRegistro;
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Trailer"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("9")), Brancos(2, 26),
         Valor(28, 13, "Valor Total dos Títulos", Remessa().ValorTotalLote), Brancos(41, 354),
         Inteiro(395, 6, "Número Sequencial", Linhas.size() + 1)})));
}

void TKitBanrisul::LerRetorno400(const QStringList& Linhas) {
    namespace D = banrisul400::Detalhe;
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != Numero)
        throw EKitBoleto(u'"' + boleto.NomeArqRetorno + QStringLiteral("\" não é um arquivo de retorno do(a) ")
                         + UpperCase(Nome));
    const QString arquivo = QStringLiteral("um retorno CNAB 400 do %1").arg(Nome);
    KitCnabLeitura::ConferirRetorno400(Linhas, D::Valores, arquivo);
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'1', KitCnabLeitura::Numerico(D::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(D::Vencimento, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(D::DataCredito, "DDMMYY")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, arquivo);

    QString agencia = Trim(Copy(header, 27, 4));
    QString conta = Trim(Copy(header, 31, 9));
    if (SomenteNumeros(agencia + conta).size() == 12) {
        agencia = PadLeft(Trim(Copy(header, 27, 3)), 4);
        conta = Trim(Copy(header, 30, 9));
    }
    TKitCedente& cedente = Cedente();
    // Compared as numbers: the code typed without its leading zeros is the same code.
    const auto mesmo = [](const QString& A, const QString& B) {
        const QString a = SomenteNumeros(A), b = SomenteNumeros(B);
        return !a.isEmpty() && a == A && StrToInt64Def(a, -1) == StrToInt64Def(b, -2);
    };
    if (!boleto.LeCedenteRetorno && (!mesmo(agencia, cedente.Agencia()) || !mesmo(conta, cedente.CodigoCedente)))
        throw EKitBoleto(QStringLiteral("Agência\\Conta do arquivo inválido"));

    // Accepted: from here on the file's data replaces the component's.
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 386, 9), 0);
    boleto.DataArquivo = KitCnabLeitura::Data(header, 95, QStringLiteral("DDMMYY"));
    cedente.Nome = Trim(Copy(header, 47, 30));
    cedente.SetCNPJCPF(QString());
    cedente.Convenio.clear();
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito.clear();
    cedente.SetConta(conta);
    cedente.ContaDigito.clear();

    boleto.ListadeBoletos().Clear();
    // The bank's own numbers come back with up to 10 digits; the slips made
    // afterwards keep the layout's 8.
    const TKitTamanhoNossoNumLeitura tamanho(*this, 10, TamanhoMaximoNossoNum);
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        const KitCnabLeitura::TLinhaRetorno l(linha, int(i) + 1, arquivo);
        TKitTitulo& t = boleto.CriarTituloNaLista(int(i) + 1);
        t.SetNossoNumero(Copy(linha, 63, 10));
        t.SeuNumero = Trim(Copy(linha, 38, 25));
        t.NumeroDocumento = Trim(Copy(linha, 117, 10));
        t.SetValorDocumento(l.Valor(D::ValorTitulo));
        t.ValorAbatimento = l.Valor(D::Abatimento);
        t.ValorDesconto = l.Valor(D::Desconto);
        t.ValorRecebido = l.Valor(D::Recebido);
        t.ValorMoraJuros = l.Valor(D::Juros);
        t.ValorOutrosCreditos = l.Valor(D::OutrosCreditos);
        t.ValorDespesaCobranca = l.Valor(D::Tarifa);
        t.ValorOutrasDespesas = l.Valor(D::OutrasDespesas);
        if (const TDateTime vencimento = l.Data(D::Vencimento, QStringLiteral("DDMMYY")); vencimento != TDateTime())
            t.SetVencimento(vencimento);
        t.DataCredito = l.Data(D::DataCredito, QStringLiteral("DDMMYY"));
        t.DataOcorrencia = l.Data(D::DataOcorrencia, QStringLiteral("DDMMYY"));
        const int codigo = int(l.Numero(D::Ocorrencia));
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(codigo);
        if (!banrisul400::ComMotivos(codigo))
            continue;
        for (int posicao = 383; posicao <= 391; posicao += 2) {
            const QString motivo = Copy(linha, posicao, 2);
            if (motivo == u"  ")
                continue;
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(CodigoMotivoToDescricao(t.OcorrenciaOriginal.Tipo, Trim(motivo)));
        }
    }
}
