// Safra's CNAB 400 remittance and return.
#include "KitBancoSafra.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

namespace KitBancoSafraCnab400_impl {

QString Especie(const QString& EspecieDoc) {
    const QString e = Trim(EspecieDoc);
    if (e == u"DM") return QStringLiteral("01");
    if (e == u"NP") return QStringLiteral("02");
    if (e == u"NS") return QStringLiteral("03");
    if (e == u"RC") return QStringLiteral("05");
    if (e == u"DS") return QStringLiteral("09");
    return PadLeft(e, 2, u' ');
}

QString CodigoDesconto(int Tipo) {
    return Tipo == 1 || Tipo == 2 || Tipo == 3 || Tipo == 5 ? IntToStr(Tipo) : QStringLiteral("0");
}

// A date whose day and month read "00" is no date.
TDateTime DataSeHouver(const QString& Linha, int Posicao) {
    return Copy(Linha, Posicao, 2) == u"00" ? TDateTime() : KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYY"));
}

} // namespace KitBancoSafraCnab400_impl

namespace safra400 = KitBancoSafraCnab400_impl;

void TKitBancoSafra::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Remessa().NumeroRemessa = NumeroRemessa;
    const TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const TDateTime data = boleto.DataArquivo != TDateTime() ? boleto.DataArquivo : Now();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 11, "Identificação do Arquivo", QStringLiteral("01REMESSA01")),
         Texto(12, 15, "Literal de Serviço", QStringLiteral("COBRANCA")),
         Digitos(27, 5, "Agência", cedente.Agencia().right(5)), Digitos(32, 8, "Conta", cedente.Conta()),
         Digitos(40, 1, "Dígito da Conta", cedente.ContaDigito), Brancos(41, 6),
         Texto(47, 30, "Nome da Empresa", cedente.Nome), Inteiro(77, 3, "Código do Banco", Numero),
         Texto(80, 15, "Nome do Banco", QStringLiteral("BANCO SAFRA")), Data(95, 6, "Data de Gravação", data),
         Brancos(101, 291), Inteiro(392, 3, "Número do Arquivo", NumeroRemessa),
         Inteiro(395, 6, "Número Sequencial", 1)})));
}

void TKitBancoSafra::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    // Protest and fine go only as instructions: 10 protests after the days of
    // the third instruction, 16 charges the fine whose date and rate take the
    // abatement's place. The title's own protest and fine put them there, so
    // the bank charges what the slip prints.
    const int diasProtesto = Titulo.DataProtesto() > Titulo.Vencimento() ? DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto()) : 0;
    const int instrucao3 = StrToIntDef(Trim(Titulo.Instrucao3), 0) > 0 ? StrToIntDef(Trim(Titulo.Instrucao3), 0) : diasProtesto;
    QString instrucao1 = PadLeft(Trim(Titulo.Instrucao1), 2);
    QString instrucao2 = instrucao3 > 0 && instrucao1 != u"10" ? QStringLiteral("10") : PadLeft(Trim(Titulo.Instrucao2), 2);
    const bool multa = movimento == u"01" && Titulo.PercentualMulta > 0;
    if (multa && instrucao1 != u"16" && instrucao2 != u"16") {
        const auto livre = [](const QString& Instrucao) { return Trim(Instrucao).isEmpty() || Instrucao == u"00"; };
        if (livre(instrucao1))
            instrucao1 = QStringLiteral("16");
        else if (livre(instrucao2))
            instrucao2 = QStringLiteral("16");
        else
            throw EKitBoleto(QStringLiteral("Remessa do Banco Safra, título %1: o título cobra multa, e a remessa CNAB "
                                            "400 do Safra só a leva com a instrução 16, mas as duas instruções já estão "
                                            "tomadas (%2 e %3). Tire uma delas do agente de cobrança ou a multa do "
                                            "título; nenhum arquivo foi gravado.")
                                 .arg(Titulo.NumeroDocumento, instrucao1, instrucao2));
    }
    if (multa && Titulo.ValorAbatimento > Currency())
        throw EKitBoleto(QStringLiteral("Remessa do Banco Safra, título %1: o título traz multa e abatimento, e a "
                                        "remessa CNAB 400 do Safra leva um ou outro no mesmo campo (posição 206); "
                                        "nenhum arquivo foi gravado.")
                             .arg(Titulo.NumeroDocumento));
    const TDateTime dataMulta = DataInicioMulta(Titulo);
    const QString multaOuAbatimento =
        multa ? FormatDateTime(QStringLiteral("ddmmyy"), dataMulta)
                    + CnabNumero(KitCnabRegistro::DigitosTaxa(PercentualMultaExato(206, "Multa ou Abatimento", Titulo)),
                                 4, "Percentual de Multa")
                    + QStringLiteral("000")
              : CnabDinheiro(Titulo.ValorAbatimento, 13);
    const int diasBaixa = Titulo.DataBaixa > Titulo.Vencimento() ? DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa) : 0;
    const QString tipoSacado = sacado.Pessoa == pFisica ? QStringLiteral("01")
                             : sacado.Pessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("03");
    TKitRemessaLote& remessa = Remessa();
    // The detail keeps the case of what the title holds; header and trailer are upper case.
    Linhas.append(MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("1")),
         Fixo(2, 2, "Tipo de Inscrição da Empresa", cedente.TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02")),
         Digitos(4, 14, "CNPJ ou CPF da Empresa", cedente.CNPJCPF()), Digitos(18, 5, "Agência", cedente.Agencia().right(5)),
         Digitos(23, 8, "Conta", cedente.Conta()), Digitos(31, 1, "Dígito da Conta", cedente.ContaDigito), Brancos(32, 6),
         Codigo(38, 25, "Uso da Empresa", Titulo.SeuNumero),
         Digitos(63, 9, "Nosso Número", Titulo.NossoNumero().right(9)), Brancos(72, 14),
         Fixo(86, 6, "Data dos Juros",
              Titulo.DataMoraJuros != TDateTime() ? FormatDateTime(QStringLiteral("ddmmyy"), Titulo.DataMoraJuros) : QString(6, u' ')),
         Brancos(92, 10), Zeros(102, 1, "Código de IOF"), Zeros(103, 2, "Moeda"), Brancos(105, 1),
         Inteiro(106, 2, "Terceira Instrução", instrucao3), Fixo(108, 1, "Carteira", PadRight(Titulo.Carteira(), 1)),
         Fixo(109, 2, "Código de Ocorrência", movimento), Codigo(111, 10, "Seu Número", Titulo.NumeroDocumento),
         Data(121, 6, "Data de Vencimento", Titulo.Vencimento()), Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()),
         Inteiro(140, 3, "Banco Encarregado", Numero), Zeros(143, 5, "Agência Encarregada"),
         Fixo(148, 2, "Espécie do Título", safra400::Especie(Titulo.EspecieDoc)),
         Fixo(150, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento), Digitos(157, 2, "Primeira Instrução", instrucao1),
         Digitos(159, 2, "Segunda Instrução", instrucao2),
         CampoMoraJuros(161, 13, "Juros de Mora", Titulo, false),
         Data(174, 6, "Data Limite para Desconto", Titulo.DataDesconto),
         Valor(180, 13, "Valor do Desconto", Titulo.ValorDesconto), Valor(193, 13, "Valor do IOF", Titulo.ValorIOF),
         Digitos(206, 13, "Multa ou Abatimento", multaOuAbatimento), Fixo(219, 2, "Tipo de Inscrição do Sacado", tipoSacado),
         Digitos(221, 14, "CNPJ ou CPF do Sacado", sacado.CNPJCPF), Texto(235, 40, "Nome do Sacado", sacado.NomeSacado),
         Texto(275, 40, "Endereço do Sacado", sacado.Logradouro + u' ' + sacado.Numero),
         Texto(315, 10, "Bairro do Sacado", sacado.Bairro), Brancos(325, 2), Digitos(327, 8, "CEP do Sacado", sacado.CEP),
         Texto(335, 15, "Cidade do Sacado", sacado.Cidade), Texto(350, 2, "UF do Sacado", sacado.UF),
         Texto(352, 30, "Sacador/Avalista", sacado.SacadoAvalista.NomeAvalista),
         Inteiro(382, 3, "Dias para Baixa", diasBaixa), Brancos(385, 3),
         Fixo(388, 1, "Código do Desconto", safra400::CodigoDesconto(Titulo.TipoDesconto)),
         Inteiro(389, 3, "Banco Emitente", Numero), Inteiro(392, 3, "Número do Arquivo", remessa.NumeroRemessa),
         Inteiro(395, 6, "Número Sequencial", Linhas.size() + 1)}));
    ++remessa.QtdTitulosLote;
    remessa.ValorTotalLote = remessa.ValorTotalLote + Titulo.ValorDocumento();
}

void TKitBancoSafra::GerarRegistroTrailler400(QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitRemessaLote& remessa = Remessa();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Trailer"), 400,
        {Fixo(1, 1, "Identificação do Registro", QStringLiteral("9")), Brancos(2, 367),
         Inteiro(369, 8, "Quantidade de Títulos", remessa.QtdTitulosLote),
         Valor(377, 15, "Valor Total dos Títulos", remessa.ValorTotalLote),
         Inteiro(392, 3, "Número do Arquivo", remessa.NumeroRemessa),
         Inteiro(395, 6, "Número Sequencial", Linhas.size() + 1)})));
}

void TKitBancoSafra::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    ConferirBancoRetorno(Copy(header, 77, 3));
    const QString arquivo = QStringLiteral("um retorno CNAB 400 do %1").arg(Nome);
    KitCnabLeitura::ConferirRetorno400(Linhas, KitCnabLeitura::Valores400, arquivo);
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'1', {111, 6, "Data da Ocorrência", "DDMMYY"}},
        {'1', {147, 6, "Data de Vencimento", "DDMMYY"}},
        {'1', {296, 6, "Data do Crédito", "DDMMYY"}},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, arquivo);

    const QString codigoEmpresa = Trim(Copy(header, 27, 14));
    const QString primeira = Linhas.value(1);
    const QString agencia = Trim(Copy(primeira, 18, 5));
    const QString conta = Trim(Copy(primeira, 23, TamanhoConta));
    ValidarCedenteRetorno(agencia, conta, QString(), false);
    TKitCedente& cedente = Cedente();
    if (!boleto.LeCedenteRetorno && codigoEmpresa != PadLeft(cedente.CodigoCedente, 14))
        throw EKitBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));

    // Accepted: from here on the file's data replaces the component's.
    boleto.DataArquivo = KitCnabLeitura::Data(header, 95, QStringLiteral("DDMMYY"));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 392, 3), 0);
    cedente.SetTipoInscricao(StrToIntDef(Copy(primeira, 2, 2), 0) == 1 ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(Copy(primeira, 4, 14));
        } catch (const std::exception&) {
            // A file with a bad number still names its assignor; keep ours.
        }
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = Trim(Copy(header, 47, 30));
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = Copy(primeira, 22, 1);
        cedente.SetConta(conta);
        cedente.ContaDigito = Copy(primeira, 31, 1);
    }

    boleto.ListadeBoletos().Clear();
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        TKitTitulo& t = boleto.CriarTituloNaLista(int(i) + 1);
        t.SeuNumero = Trim(Copy(linha, 38, 25));
        t.SetNossoNumero(Copy(linha, 63, 9));
        const int codigo = StrToIntDef(Copy(linha, 109, 2), 0);
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(codigo);
        t.SetCarteira(Copy(linha, 108, 1));
        t.DataOcorrencia = KitCnabLeitura::Data(linha, 111, QStringLiteral("DDMMYY"));
        if (codigo == 3) {
            const QString motivo = Copy(linha, 105, 3);
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(
                CodigoMotivoToDescricao(TKitTipoOcorrencia::RetornoRegistroRecusado, StrToIntDef(motivo, 0)));
        }
        t.NumeroDocumento = Trim(Copy(linha, 117, 10));
        if (const TDateTime vencimento = safra400::DataSeHouver(linha, 147); vencimento != TDateTime())
            t.SetVencimento(vencimento);
        t.SetValorDocumento(KitCnabLeitura::Valor(linha, 153, 13));
        t.EspecieDoc = Copy(linha, 174, 2);
        t.ValorDespesaCobranca = KitCnabLeitura::Valor(linha, 176, 13);
        t.ValorOutrasDespesas = KitCnabLeitura::Valor(linha, 189, 13);
        t.ValorIOF = KitCnabLeitura::Valor(linha, 215, 13);
        t.ValorAbatimento = KitCnabLeitura::Valor(linha, 228, 13);
        t.ValorDesconto = KitCnabLeitura::Valor(linha, 241, 13);
        t.ValorRecebido = KitCnabLeitura::Valor(linha, 254, 13);
        t.ValorMoraJuros = KitCnabLeitura::Valor(linha, 267, 13);
        t.ValorOutrosCreditos = KitCnabLeitura::Valor(linha, 280, 13);
        t.DataCredito = safra400::DataSeHouver(linha, 296);
    }
}
