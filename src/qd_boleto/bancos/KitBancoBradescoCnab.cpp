// Bradesco's CNAB 400 detail group (records 1, 2 and 7) and its return
// reading adjustments.
#include "KitBancoBradesco.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoTitulo.h"
#include "KitBoletoUtil.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <Math.h>
#include <SysUtils.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace BradescoCnab400 {

QString DataOuZeros(TDateTime Data) {
    return Data != TDateTime() ? FormatDateTime(QStringLiteral("ddmmyy"), Data) : QStringLiteral("000000");
}

// The bank's account fields read as numbers: letters and dashes typed by
// users must not shift the columns.
QString NumeroDe(const QString& Texto, int Tamanho, const char* Campo) {
    return CnabNumero(StrToInt64Def(SomenteNumeros(Texto), 0), Tamanho, Campo);
}

// Bradesco's return lines are 400 characters; these codes and dates must
// hold digits, or blanks where the bank leaves them empty. The amounts, the
// trailer and the sequence are the generic reader's checks.
struct TCampoRetorno {
    int Posicao;
    int Tamanho;
    const char* Nome;
};

constexpr TCampoRetorno CamposNumericos[] = {
    {109, 2, "código de ocorrência"}, {111, 6, "data da ocorrência"},
    {147, 6, "vencimento"},           {296, 6, "data do crédito"},
};

bool SoNumerosOuBrancos(const QString& Texto) {
    return Trim(Texto).isEmpty() || SomenteNumeros(Texto) == Texto;
}

// Checked before anything is read, so a damaged file changes nothing.
void ConferirLinhasRetorno400(const QStringList& Linhas) {
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        const int numeroLinha = int(i) + 1;
        if (linha.size() != 400)
            throw EKitBoleto(QStringLiteral("A linha %1 do arquivo de retorno tem %2 caracteres, mas o retorno CNAB 400 "
                                            "do Bradesco tem linhas de 400.\r\nConfira se o arquivo está completo e "
                                            "é o retorno do Bradesco.")
                                 .arg(numeroLinha)
                                 .arg(linha.size()));
        if (i == 0 || !linha.startsWith(u'1'))
            continue;
        for (const TCampoRetorno& campo : CamposNumericos) {
            const QString texto = Copy(linha, campo.Posicao, campo.Tamanho);
            if (!SoNumerosOuBrancos(texto))
                throw EKitBoleto(QStringLiteral("A linha %1 do arquivo de retorno traz \"%2\" no campo %3 (posições %4 "
                                                "a %5), que deve ser numérico.\r\nO arquivo está danificado: peça "
                                                "ao banco um novo arquivo de retorno.")
                                     .arg(numeroLinha)
                                     .arg(texto, QString::fromUtf8(campo.Nome))
                                     .arg(campo.Posicao)
                                     .arg(campo.Posicao + campo.Tamanho - 1));
        }
    }
}

} // namespace BradescoCnab400

QString TKitBancoBradesco::MontarRegistroTransacao400(TKitTitulo& Titulo, int Sequencia) {
    const TKitCedente& cedente = Cedente();
    const TKitSacadoAvalista& avalista = Titulo.Sacado.SacadoAvalista;
    QString nossoNumero, digito;
    DefinirNossoNumeroEDigito(Titulo, nossoNumero, digito);

    QString mensagem;
    if (!SomenteNumeros(avalista.CNPJCPF).isEmpty())
        mensagem = PadLeft(SomenteNumeros(avalista.CNPJCPF), 15) + QStringLiteral("  ") + PadRight(avalista.NomeAvalista, 43);
    else if (!Titulo.Mensagem.isEmpty())
        mensagem = Titulo.Mensagem.first();

    const TKitSacado& sacado = Titulo.Sacado;
    const QString endereco = sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento + u' ' + sacado.Bairro;
    // Before 2000 the bank reads "ddmmyy" in the wrong century: no date.
    const QString dataDesconto = Titulo.DataDesconto < EncodeDate(2000, 1, 1)
                                   ? QStringLiteral("000000")
                                   : FormatDateTime(QStringLiteral("ddmmyy"), Titulo.DataDesconto);

    using namespace KitCnabRegistro;
    QString registro = MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Inteiro(1, 1, "Registro", 1), Zeros(2, 19, "Débito Automático"), Zeros(21, 1, "Zero"),
         Inteiro(22, 3, "Carteira", StrToInt64Def(Trim(Titulo.Carteira()), 0)),
         Fixo(25, 5, "Agência", BradescoCnab400::NumeroDe(cedente.Agencia(), 5, "Agência")),
         Fixo(30, 7, "Conta", BradescoCnab400::NumeroDe(cedente.Conta(), 7, "Conta")),
         Fixo(37, 1, "Dígito da Conta", PadLeft(Trim(cedente.ContaDigito), 1)),
         Codigo(38, 25, "Nº de Controle do Participante", Titulo.SeuNumero), Zeros(63, 3, "Código do Banco"),
         Inteiro(66, 1, "Campo de Multa", Titulo.PercentualMulta > 0 ? 2 : 0),
         Taxa(67, 4, "Percentual de Multa", PercentualMultaExato(67, "Percentual de Multa", Titulo)),
         Fixo(71, 11, "Nosso Número", PadLeft(nossoNumero, 11)), Fixo(82, 1, "Dígito do Nosso Número", PadRight(digito, 1)),
         Valor(83, 10, "Desconto Bonificação por Dia", Titulo.ValorAdicional),
         Fixo(93, 1, "Condição para Emissão", PadRight(ResponEmissaoToCodigo400(Titulo), 1)), Brancos(94, 12),
         Inteiro(106, 1, "Aviso para Débito Automático", 2), Brancos(107, 2),
         Fixo(109, 2, "Identificação da Ocorrência", PadLeft(TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo), 2)),
         Codigo(111, 10, "Nº do Documento", Titulo.NumeroDocumento), Data(121, 6, "Vencimento", Titulo.Vencimento()),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Zeros(140, 8, "Banco e Agência Depositária"),
         Fixo(148, 2, "Espécie", PadRight(EspecieDocToCodigo(Titulo), 2)), Fixo(150, 1, "Identificação", QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento), Fixo(157, 4, "Instruções", PadLeft(InstrucaoProtesto400(Titulo), 4)),
         Valor(161, 13, "Mora por Dia",
               Titulo.CodigoMoraJuros == cjValorMensal ? JurosPorDia(161, "Mora por Dia", Titulo)
                                                       : CalcularJurosDiario(Titulo)),
         Fixo(174, 6, "Data Limite do Desconto", dataDesconto), Valor(180, 13, "Desconto", Titulo.ValorDesconto),
         Valor(193, 13, "IOF", Titulo.ValorIOF), Valor(206, 13, "Abatimento", Titulo.ValorAbatimento),
         Fixo(219, 2, "Tipo de Inscrição do Pagador", PadLeft(TipoSacadoToCodigo(Titulo), 2)),
         Digitos(221, 14, "Inscrição do Pagador", sacado.CNPJCPF), Texto(235, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(275, 40, "Endereço", endereco), Texto(315, 12, "1ª Mensagem", sacado.MensagemCurta),
         Fixo(327, 8, "CEP", PadRight(SomenteNumeros(sacado.CEP), 8)), Texto(335, 60, "Sacador/Avalista ou 2ª Mensagem", mensagem),
         Inteiro(395, 6, "Nº Seqüencial do Registro", Sequencia)});
    if (Titulo.ListaDadosNFe.Count() > 0)
        registro += Titulo.ListaDadosNFe.Items(0).ChaveNFe;
    return registro;
}

QString TKitBancoBradesco::MontarRegistroMensagem400(TKitTitulo& Titulo, int Sequencia) {
    for (QString& linha : Titulo.Mensagem)
        linha = KitCnabTexto::DobrarAcentos(linha.toUpper());
    if (Titulo.Mensagem.size() < 2)
        return QString();
    const TKitCedente& cedente = Cedente();
    QString nossoNumero, digito;
    DefinirNossoNumeroEDigito(Titulo, nossoNumero, digito);
    using namespace KitCnabRegistro;
    const QStringList& m = Titulo.Mensagem;
    return MontarRegistro(
        QStringLiteral("Mensagem"), 400,
        {Inteiro(1, 1, "Tipo de Registro", 2), Texto(2, 80, "Mensagem 1", m.value(1)),
         Texto(82, 80, "Mensagem 2", m.value(2)), Texto(162, 80, "Mensagem 3", m.value(3)),
         Texto(242, 80, "Mensagem 4", m.value(4)),
         Fixo(322, 6, "Data do Segundo Desconto", BradescoCnab400::DataOuZeros(Titulo.DataDesconto2)),
         Valor(328, 13, "Segundo Desconto", Titulo.ValorDesconto2),
         Fixo(341, 6, "Data do Terceiro Desconto", BradescoCnab400::DataOuZeros(Titulo.DataDesconto3)),
         Valor(347, 13, "Terceiro Desconto", Titulo.ValorDesconto3), Brancos(360, 7),
         Inteiro(367, 3, "Carteira", StrToInt64Def(Trim(Titulo.Carteira()), 0)),
         Fixo(370, 5, "Agência", BradescoCnab400::NumeroDe(cedente.Agencia(), 5, "Agência")),
         Fixo(375, 7, "Conta", BradescoCnab400::NumeroDe(cedente.Conta(), 7, "Conta")),
         Fixo(382, 1, "Dígito da Conta", PadRight(cedente.ContaDigito, 1)),
         Fixo(383, 11, "Nosso Número", PadLeft(nossoNumero, 11)), Fixo(394, 1, "Dígito do Nosso Número", PadRight(digito, 1)),
         Inteiro(395, 6, "Número Seqüencial", Sequencia)});
}

QString TKitBancoBradesco::MontarRegistroAvalista400(TKitTitulo& Titulo, int Sequencia) {
    const TKitCedente& cedente = Cedente();
    const TKitSacadoAvalista& avalista = Titulo.Sacado.SacadoAvalista;
    QString nossoNumero, digito;
    DefinirNossoNumeroEDigito(Titulo, nossoNumero, digito);
    const QString endereco = Trim(avalista.Logradouro + u' ' + avalista.Numero + u' ' + avalista.Bairro);
    using namespace KitCnabRegistro;
    return MontarRegistro(
        QStringLiteral("Sacador/Avalista"), 400,
        {Inteiro(1, 1, "Tipo de Registro", 7), Texto(2, 45, "Endereço do Sacador/Avalista", endereco),
         Fixo(47, 8, "CEP", PadRight(SomenteNumeros(avalista.CEP), 8, u'0')), Texto(55, 20, "Cidade", avalista.Cidade),
         Texto(75, 2, "UF", avalista.UF), Brancos(77, 290, "Reserva"), Fixo(367, 3, "Carteira", PadLeft(Titulo.Carteira(), 3)),
         Fixo(370, 5, "Agência", PadLeft(SomenteNumeros(cedente.Agencia()), 5)),
         Fixo(375, 7, "Conta", PadLeft(cedente.Conta(), 7)),
         Fixo(382, 1, "Dígito da Conta", PadLeft(cedente.ContaDigito, 1, u' ')),
         Fixo(383, 11, "Nosso Número", PadLeft(nossoNumero, 11)),
         Fixo(394, 1, "Dígito do Nosso Número", PadLeft(digito, 1, u' ')),
         Inteiro(395, 6, "Número Seqüencial", Sequencia)});
}

void TKitBancoBradesco::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    Linhas.append(UpperCase(MontarRegistroTransacao400(Titulo, int(Linhas.size()) + 1)));
    const QString mensagem = MontarRegistroMensagem400(Titulo, int(Linhas.size()) + 1);
    if (!mensagem.isEmpty())
        Linhas.append(UpperCase(mensagem));
    if (!Titulo.Sacado.SacadoAvalista.NomeAvalista.isEmpty())
        Linhas.append(UpperCase(MontarRegistroAvalista400(Titulo, int(Linhas.size()) + 1)));
}

void TKitBancoBradesco::LerRetorno400(const QStringList& Linhas) {
    BradescoCnab400::ConferirLinhasRetorno400(Linhas);
    if (!KitBanco()->KitBoleto()->LerNossoNumeroCompleto) {
        TKitBancoClass::LerRetorno400(Linhas);
        return;
    }
    // The full own number carries the check digit: one character more, for
    // this reading only, even when it fails.
    struct TRestaurar {
        int& Tamanho;
        int Anterior;
        ~TRestaurar() { Tamanho = Anterior; }
    } restaurar{TamanhoMaximoNossoNum, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = restaurar.Anterior + 1;
    TKitBancoClass::LerRetorno400(Linhas);
}

void TKitBancoBradesco::LerRegistroComplementar400(TKitTitulo* Titulo, const QString& Linha) {
    TKitBancoClass::LerRegistroComplementar400(Titulo, Linha);
    if (!Titulo)
        return;
    const QString url = Trim(Copy(Linha, 29, 77));
    const QString txId = Trim(Copy(Linha, 106, 35));
    if (!url.isEmpty() && !txId.isEmpty())
        Titulo->QrCode().GerarQRCodeDinamico(url, txId, *Titulo);
}

// ---- CNAB 240 segments ----------------------------------------------------------

QString TKitBancoBradesco::InicioSegmento240(QChar Segmento, const QString& Movimento) {
    // The batch counter runs on across titles; the base trailer reads it.
    ++Remessa().QtdRegistrosLote;
    return CnabNumero(Numero, 3, "Código do Banco") + QStringLiteral("00013") + CnabRegistroLote(Remessa().QtdRegistrosLote)
         + Segmento + u' ' + Movimento;
}

QString TKitBancoBradesco::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString movimento = PadLeft(TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo), 2);
    const QString dataLonga = QStringLiteral("ddmmyyyy");
    const TDateTime vencimento = Titulo.Vencimento();

    const bool protesto = Titulo.DataProtesto() != TDateTime() && Titulo.DiasDeProtesto() > 0;
    const bool baixa = Titulo.DataBaixa != TDateTime() && Titulo.DataBaixa > vencimento;
    const QString responsavel = PadRight(ResponEmissaoToCodigo240(), 1);
    using namespace KitCnabRegistro;
    const QString segmentoP = MontarSegmento240(
        QStringLiteral("Segmento P"), InicioSegmento240(u'P', movimento),
        {Digitos(18, 5, "Agência", cedente.Agencia()),
         Fixo(23, 1, "Dígito da Agência", PadRight(cedente.AgenciaDigito, 1, u'0')),
         Fixo(24, 12, "Conta", PadLeft(cedente.Conta(), 12)), Fixo(36, 1, "Dígito da Conta", PadLeft(cedente.ContaDigito, 1)),
         Brancos(37, 1, "Dígito da Agência/Conta"), Fixo(38, 3, "Carteira", PadLeft(Titulo.Carteira(), 3)),
         Zeros(41, 5, "Complemento"), Digitos(46, 11, "Nosso Número", Titulo.NossoNumero()),
         Fixo(57, 1, "Dígito do Nosso Número", PadRight(CalcularDigitoVerificador(Titulo), 1)),
         Fixo(58, 1, "Carteira (Característica)", PadRight(CaracTituloToCodigo(Titulo), 1)),
         Inteiro(59, 1, "Cadastramento", 1), Inteiro(60, 1, "Tipo de Documento", 1),
         Fixo(61, 1, "Emissão do Boleto", responsavel), Fixo(62, 1, "Distribuição do Boleto", responsavel),
         Codigo(63, 15, "Número do Documento", Titulo.NumeroDocumento), Data(78, 8, "Vencimento", vencimento),
         Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()), Zeros(101, 5, "Agência Cobradora"),
         Zeros(106, 1, "Dígito da Agência Cobradora"), Fixo(107, 2, "Espécie", PadRight(EspecieDocToCodigo(Titulo), 2)),
         Fixo(109, 1, "Aceite", PadRight(AceiteToCodigo(Titulo), 1)), Data(110, 8, "Data de Emissão", Titulo.DataDocumento),
         Fixo(118, 1, "Código do Juros", PadRight(CodigoMoraJuros(Titulo), 1)),
         Fixo(119, 8, "Data do Juros", PadRight(DataMoraJuros(Titulo, dataLonga), 8)),
         CampoMoraJuros(127, 15, "Juros", Titulo, JurosEmTaxa(Titulo, CodigoMoraJuros(Titulo))),
         Fixo(142, 1, "Código do Desconto", PadRight(CodigoDesconto(Titulo), 1)),
         Fixo(143, 8, "Data do Desconto", PadRight(DataDesconto(Titulo, dataLonga), 8)),
         Valor(151, 15, "Desconto", Titulo.ValorDesconto > Currency() ? Titulo.ValorDesconto : Currency()),
         Valor(166, 15, "IOF", Titulo.ValorIOF), Valor(181, 15, "Abatimento", Titulo.ValorAbatimento),
         Codigo(196, 25, "Uso da Empresa", Titulo.SeuNumero.isEmpty() ? Titulo.NumeroDocumento : Titulo.SeuNumero),
         Fixo(221, 1, "Código para Protesto",
              protesto ? PadRight(TipoDiasProtestoToCodigo(Titulo), 1) : QStringLiteral("3")),
         Inteiro(222, 2, "Prazo para Protesto", protesto ? Titulo.DiasDeProtesto() : 0),
         Inteiro(224, 1, "Código para Baixa", baixa ? 1 : 2),
         Inteiro(225, 3, "Prazo para Baixa", baixa ? DiasEntre(vencimento, Titulo.DataBaixa) : 0),
         Inteiro(228, 2, "Código da Moeda", 9), Zeros(230, 10, "Contrato"), Brancos(240, 1)});

    const TKitSacado& sacado = Titulo.Sacado;
    const QString endereco = sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento + u' ' + sacado.Bairro;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool comAvalista = !SomenteNumeros(avalista.CNPJCPF).isEmpty();
    const QString segmentoQ = MontarSegmento240(
        QStringLiteral("Segmento Q"), InicioSegmento240(u'Q', movimento),
        {Inteiro(18, 1, "Tipo de Inscrição", sacado.Pessoa == pJuridica ? 2 : 1),
         Digitos(19, 15, "Inscrição", sacado.CNPJCPF), Texto(34, 40, "Nome", sacado.NomeSacado),
         Texto(74, 40, "Endereço", endereco), Texto(114, 15, "Bairro", sacado.Bairro),
         Digitos(129, 8, "CEP", sacado.CEP), Texto(137, 15, "Cidade", sacado.Cidade), Texto(152, 2, "UF", sacado.UF),
         Inteiro(154, 1, "Tipo de Inscrição do Avalista", !comAvalista ? 0 : avalista.Pessoa == pJuridica ? 2 : 1),
         Digitos(155, 15, "Inscrição do Avalista", avalista.CNPJCPF),
         Texto(170, 40, "Nome do Avalista", avalista.NomeAvalista), Zeros(210, 3, "Banco Correspondente"),
         Brancos(213, 28)});

    QString segmentos = segmentoP + QStringLiteral("\r\n") + segmentoQ;
    if (Titulo.TipoDesconto2 == 0 && Titulo.TipoDesconto3 == 0 && Titulo.PercentualMulta <= 0)
        return segmentos;

    // A discount kind 0 carries neither date nor value.
    const auto data = [](TKitTipoDesconto Tipo, TDateTime Data) { return Tipo != 0 ? Data : TDateTime(); };
    const auto valor = [](TKitTipoDesconto Tipo, Currency Valor) {
        return Tipo != 0 && Valor > Currency() ? Valor : Currency();
    };
    const QString segmentoR = MontarSegmento240(
        QStringLiteral("Segmento R"), InicioSegmento240(u'R', movimento),
        {Fixo(18, 1, "Código do Desconto 2", PadRight(TipoDescontoToCodigo(Titulo.TipoDesconto2), 1)),
         Data(19, 8, "Data do Desconto 2", data(Titulo.TipoDesconto2, Titulo.DataDesconto2)),
         Valor(27, 15, "Desconto 2", valor(Titulo.TipoDesconto2, Titulo.ValorDesconto2)),
         Fixo(42, 1, "Código do Desconto 3", PadRight(TipoDescontoToCodigo(Titulo.TipoDesconto3), 1)),
         Data(43, 8, "Data do Desconto 3", data(Titulo.TipoDesconto3, Titulo.DataDesconto3)),
         Valor(51, 15, "Desconto 3", valor(Titulo.TipoDesconto3, Titulo.ValorDesconto3)),
         Fixo(66, 1, "Código da Multa", PadRight(CodigoMulta(Titulo), 1)),
         Fixo(67, 8, "Data da Multa", PadRight(DataMulta(Titulo, dataLonga), 8)),
         Taxa(75, 15, "Multa", Titulo.PercentualMulta > 0 ? Titulo.PercentualMulta : 0),
         Brancos(90, 38), Zeros(128, 8, "Complemento"), Brancos(136, 64), Zeros(200, 8, "Código de Ocorrência do Pagador"),
         Zeros(208, 3, "Banco do Débito"), Zeros(211, 5, "Agência do Débito"), Brancos(216, 1),
         Zeros(217, 12, "Conta do Débito"), Brancos(229, 2), Inteiro(231, 1, "Aviso para Débito Automático", 3),
         Brancos(232, 9)});
    return segmentos + QStringLiteral("\r\n") + segmentoR;
}
