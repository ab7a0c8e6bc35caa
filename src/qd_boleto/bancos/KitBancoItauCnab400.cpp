// Itaú CNAB 400: the remittance header and title records, and the return
// reader.
#include "KitBancoItau.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreString.h>

#include <array>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoItauCnab400_impl {

QString Endereco(const QString& Logradouro, const QString& Numero, const QString& Complemento) {
    return PadRight(Logradouro + u' ' + Numero + u' ' + Complemento, 40);
}

// The title's message lines, each trimmed, joined by one blank.
QString TextoMensagem(const QStringList& Mensagem) {
    QStringList partes;
    for (const QString& linha : Mensagem)
        partes.append(Trim(linha));
    return Trim(partes.join(u' '));
}

bool CarteiraDireta(const QString& Carteira) {
    static constexpr const char* carteiras[] = {"102", "103", "107", "172", "173", "196"};
    const QString c = Trim(Carteira);
    for (const char* direta : carteiras)
        if (c == QLatin1String(direta))
            return true;
    return false;
}

using KitCnabLeitura::TCampoNumerico;

constexpr TCampoNumerico CamposHeader[] = {
    {95, 6, "Data de Geração"},
    {109, 5, "Número do Arquivo"},
    {114, 6, "Data de Crédito"},
};

// The return detail (record 1) as the bank's layout declares it; the own
// number (86) is 8 or 9 long as LerNossoNumeroCompleto says.
namespace Retorno {
using KitCnabLeitura::TCampoRetorno;
using enum KitCnabRegistro::TTipoCampoCnab;
// A field not declared here is where the common layout has it.
using namespace KitCnabLeitura::Detalhe400;
constexpr TCampoRetorno SeuNumero{38, 25, "Uso da Empresa", tcnCodigo};
constexpr TCampoRetorno Carteira{83, 3, "Carteira", tcnCodigo};
constexpr TCampoRetorno Ocorrencia{109, 2, "Código da Ocorrência", tcnNumero};
constexpr TCampoRetorno DataOcorrencia{111, 6, "Data da Ocorrência", tcnData};
constexpr TCampoRetorno NumeroDocumento{117, 10, "Número do Documento", tcnCodigo};
constexpr TCampoRetorno Vencimento{147, 6, "Vencimento", tcnData};
constexpr TCampoRetorno BancoCobrador{166, 3, "Banco Cobrador", tcnNumero};
constexpr TCampoRetorno AgenciaCobradora{169, 4, "Agência Cobradora", tcnCodigo};
constexpr TCampoRetorno Especie{174, 2, "Espécie", tcnNumero};
constexpr TCampoRetorno Despesas{176, 13, "Despesa de Cobrança", tcnValor};
constexpr TCampoRetorno Recebido{254, 13, "Valor Recebido", tcnValor};
constexpr TCampoRetorno DataCredito{296, 6, "Data de Crédito", tcnData};
constexpr TCampoRetorno NomePagador{325, 30, "Nome do Pagador", tcnTexto};
constexpr TCampoRetorno CodigoLiquidacao{393, 2, "Código de Liquidação", tcnCodigo};
}  // namespace Retorno

using KitCnabLeitura::Numerico;
constexpr TCampoNumerico CamposDetalhe[] = {
    Numerico(Retorno::Ocorrencia), Numerico(Retorno::DataOcorrencia), Numerico(Retorno::Vencimento),
    Numerico(Retorno::Especie),    Numerico(Retorno::Despesas),       Numerico(Retorno::IOF),
    Numerico(Retorno::Abatimento), Numerico(Retorno::Desconto),       Numerico(Retorno::Juros),
    Numerico(Retorno::OutrosCreditos), Numerico(Retorno::DataCredito),
};

// Always sent, so never blank; the bank may leave the other amounts blank.
constexpr TCampoNumerico ValoresDetalhe[] = {Numerico(Retorno::ValorTitulo), Numerico(Retorno::Recebido)};

TDateTime LerData(const QString& Linha, int Posicao) {
    return KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYY"));
}

// A date that counts only when its six characters read above zero.
TDateTime LerDataPreenchida(const QString& Linha, int Posicao) {
    return StrToInt64Def(Copy(Linha, Posicao, 6), 0) > 0 ? LerData(Linha, Posicao) : TDateTime();
}

} // namespace KitBancoItauCnab400_impl

namespace itau400 = KitBancoItauCnab400_impl;

void TKitBancoItau::ConferirTamanhoLinha(const QString& Linha, int NumeroLinha, int Tamanho) {
    KitCnabLeitura::ConferirTamanho(Linha, NumeroLinha, Tamanho,
                                    QStringLiteral("um retorno CNAB %1 do Itaú").arg(Tamanho));
}

qint64 TKitBancoItau::LerNumeroRetorno(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho,
                                       const char* Campo) {
    return KitCnabLeitura::LerNumero(Linha, NumeroLinha, Posicao, Tamanho, Campo,
                                     QStringLiteral("um retorno do Itaú"));
}

void TKitBancoItau::ConferirCamposRetorno(const QString& Linha, int NumeroLinha,
                                          std::span<const KitCnabLeitura::TCampoNumerico> Campos) {
    KitCnabLeitura::ConferirCampos(Linha, NumeroLinha, Campos, QStringLiteral("um retorno do Itaú"));
}

void TKitBancoItau::GerarRegistroHeader400(int, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 26, "Identificação do Arquivo", QStringLiteral("01REMESSA01COBRANCA       ")),
         Digitos(27, 4, "Agência", cedente.Agencia()), Zeros(31, 2, "Complemento"), Digitos(33, 5, "Conta", cedente.Conta()),
         Fixo(38, 1, "DAC", PadLeft(cedente.ContaDigito, 1)), Brancos(39, 8), Texto(47, 30, "Nome da Empresa", cedente.Nome),
         Inteiro(77, 3, "Banco", Numero), Texto(80, 15, "Nome do Banco", Nome), Data(95, 6, "Data de Geração", Now()),
         Brancos(101, 294), Inteiro(395, 6, "Sequencial", 1)})));
}

QString TKitBancoItau::MontarRegistroMensagem400(TKitTitulo& Titulo, int Sequencia) {
    using namespace KitCnabRegistro;
    if (Titulo.Mensagem.isEmpty())
        return QString();
    const QStringList& m = Titulo.Mensagem;
    return MontarRegistro(QStringLiteral("Mensagem"), 400,
                          {Fixo(1, 2, "Tipo de Registro", QStringLiteral("62")), Texto(3, 69, "Mensagem 1", m.value(0)),
                           Texto(72, 69, "Mensagem 2", m.value(1)), Texto(141, 69, "Mensagem 3", m.value(2)),
                           Texto(210, 69, "Mensagem 4", m.value(3)), Texto(279, 69, "Mensagem 5", m.value(4)),
                           Brancos(348, 47), Inteiro(395, 6, "Número Seqüencial", Sequencia + 1)});
}

void TKitBancoItau::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;

    const QString ocorrencia = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const QString aceite = AceiteToCodigo(Titulo);
    const QString especie = EspecieDocToCodigo(Titulo);
    const QString dataMora = DataMoraJuros(Titulo, QStringLiteral("ddmmyy"));
    const QString dataDesconto = DataDesconto(Titulo, QStringLiteral("ddmmyy"));
    const QString inscricao = CodigoInscricaoRemessa400(Titulo);
    const QString documento = inscricao == u"3" || inscricao == u"4" ? avalista.CNPJCPF : cedente.CNPJCPF();
    const QString tipoSacado = TipoSacadoToCodigo(Titulo);
    const QString tipoAvalista = TipoAvalistaToCodigo(Titulo);
    AplicarInstrucaoProtesto400(Titulo);
    DefinirDadosProtesto(Titulo);

    const QString mensagem = itau400::TextoMensagem(Titulo.Mensagem);
    const QString agencia = CnabDigitos(cedente.Agencia(), 4);
    const QString conta = CnabDigitos(cedente.Conta(), 5);
    const QString carteira = PadLeft(Titulo.Carteira(), 3, u' ');
    const QString nossoNumero = PadLeft(Titulo.NossoNumero(), 8);
    const QString enderecoSacado = itau400::Endereco(sacado.Logradouro, sacado.Numero, sacado.Complemento);

    if (itau400::CarteiraDireta(Titulo.Carteira())) {
        using namespace KitCnabRegistro;
        const QString registro = MontarRegistro(
            QStringLiteral("Detalhe da carteira direta"), 400,
            {Fixo(1, 1, "Tipo de Registro", QStringLiteral("6")), Fixo(2, 1, "Identificação do Leiaute", QStringLiteral("1")),
             Fixo(3, 4, "Agência", agencia), Zeros(7, 2, "Zeros"), Fixo(9, 5, "Conta", conta),
             Fixo(14, 1, "DAC", PadRight(cedente.ContaDigito, 1)), Fixo(15, 3, "Carteira", carteira),
             Fixo(18, 8, "Nosso Número", nossoNumero),
             Fixo(26, 1, "DAC do Nosso Número", MontarCampoNossoNumero(Titulo).right(1)), Zeros(27, 1, "Zero"),
             Fixo(28, 4, "Moeda", QStringLiteral("R$  ")), Valor(32, 13, "Valor do Título", Titulo.ValorDocumento()),
             Texto(45, 10, "Seu Número", Titulo.SeuNumero), Data(55, 6, "Vencimento", Titulo.Vencimento()),
             Fixo(61, 2, "Espécie", PadLeft(especie, 2)), Fixo(63, 1, "Aceite", aceite),
             Data(64, 6, "Data de Emissão", Titulo.DataDocumento), Fixo(70, 2, "Tipo de Inscrição do Pagador", PadLeft(tipoSacado, 2)),
             Digitos(72, 15, "Inscrição do Pagador", sacado.CNPJCPF), Texto(87, 30, "Nome do Pagador", sacado.NomeSacado),
             Brancos(117, 9), Fixo(126, 40, "Endereço", enderecoSacado), Texto(166, 12, "Bairro", sacado.Bairro),
             Digitos(178, 8, "CEP", sacado.CEP), Texto(186, 15, "Cidade", sacado.Cidade), Texto(201, 2, "UF", sacado.UF),
             Texto(203, 30, "Sacador/Avalista", avalista.NomeAvalista), Brancos(233, 4),
             Texto(237, 55, "Local de Pagamento", KitCnabTexto::DobrarAcentos(Titulo.LocalPagamento)), Brancos(292, 55),
             Fixo(347, 2, "Tipo de Inscrição do Sacador/Avalista", QStringLiteral("01")),
             Digitos(349, 15, "Inscrição do Sacador/Avalista", avalista.CNPJCPF), Brancos(364, 31),
             Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1)});
        Linhas.append(UpperCase(registro));
        const QString mensagem62 = MontarRegistroMensagem400(Titulo, int(Linhas.size()));
        if (!mensagem62.isEmpty())
            Linhas.append(UpperCase(mensagem62));
        return;
    }

    QString avalistaOuMensagem;
    if (Titulo.Instrucao1 == u"94" || Titulo.Instrucao2 == u"94")
        avalistaOuMensagem = PadRight(mensagem.left(30), 40);
    else if (Titulo.Instrucao1 == u"93" || Titulo.Instrucao2 == u"93")
        avalistaOuMensagem = PadRight(mensagem.left(30), 30) + CnabBrancos(4) + dataMora;
    else
        avalistaOuMensagem = PadRight(avalista.NomeAvalista, 30) + CnabBrancos(4) + dataMora;

    using namespace KitCnabRegistro;
    const QString registro = MontarRegistro(
        QStringLiteral("Detalhe"), 400,
        {Inteiro(1, 1, "Registro", 1), Fixo(2, 2, "Tipo de Inscrição", PadLeft(inscricao, 2)),
         Digitos(4, 14, "Inscrição", documento), Fixo(18, 4, "Agência", agencia), Zeros(22, 2, "Zeros"),
         Fixo(24, 5, "Conta", conta), Fixo(29, 1, "DAC", PadRight(cedente.ContaDigito, 1)), Brancos(30, 4),
         Zeros(34, 4, "Instrução/Alegação"), Codigo(38, 25, "Uso da Empresa", Titulo.SeuNumero),
         Digitos(63, 8, "Nosso Número", Titulo.NossoNumero()), Zeros(71, 13, "Quantidade de Moeda"),
         Fixo(84, 3, "Carteira", carteira), Brancos(87, 21, "Uso do Banco"), Fixo(108, 1, "Carteira", QStringLiteral("I")),
         Fixo(109, 2, "Código de Ocorrência", ocorrencia), Codigo(111, 10, "Nº do Documento", Titulo.NumeroDocumento),
         Data(121, 6, "Vencimento", Titulo.Vencimento()), Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()),
         Inteiro(140, 3, "Código do Banco", 341), Zeros(143, 5, "Agência Cobradora"),
         Fixo(148, 2, "Espécie", PadLeft(especie, 2)), Fixo(150, 1, "Aceite", aceite),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento),
         Fixo(157, 2, "Instrução 1", PadLeft(Trim(Titulo.Instrucao1), 2)),
         Fixo(159, 2, "Instrução 2", PadLeft(Trim(Titulo.Instrucao2), 2)),
         CampoMoraJuros(161, 13, "Juros de 1 Dia", Titulo, false),
         Fixo(174, 6, "Desconto Até", dataDesconto),
         Valor(180, 13, "Valor do Desconto", Titulo.ValorDesconto > Currency() ? Titulo.ValorDesconto : Currency()),
         Valor(193, 13, "Valor do IOF", Titulo.ValorIOF), Valor(206, 13, "Abatimento", Titulo.ValorAbatimento),
         Fixo(219, 2, "Código de Inscrição do Pagador", PadLeft(tipoSacado, 2)),
         Digitos(221, 14, "Número de Inscrição do Pagador", sacado.CNPJCPF), Texto(235, 30, "Nome", sacado.NomeSacado),
         Brancos(265, 10), Texto(275, 40, "Logradouro", enderecoSacado), Texto(315, 12, "Bairro", sacado.Bairro),
         Digitos(327, 8, "CEP", sacado.CEP), Texto(335, 15, "Cidade", sacado.Cidade), Texto(350, 2, "Estado", sacado.UF),
         Fixo(352, 40, "Sacador/Avalista ou Mensagem", avalistaOuMensagem),
         Fixo(392, 2, "Prazo", DiasProtestoCampo(Titulo)), Brancos(394, 1),
         Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1)});
    Linhas.append(UpperCase(registro));

    if (Titulo.PercentualMulta > 0)
        Linhas.append(UpperCase(MontarRegistro(
            QStringLiteral("Multa"), 400,
            {Inteiro(1, 1, "Tipo de Registro", 2), Inteiro(2, 1, "Código da Multa", Titulo.MultaValorFixo ? 1 : 2),
             Data(3, 8, "Data da Multa", Titulo.DataMulta),
             Taxa(11, 13, "Multa", Titulo.PercentualMulta), Brancos(24, 371),
             Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1)})));
    if (!cedente.PIX.Chave.isEmpty()) {
        // A random key is a UUID and e-mail keys and transaction ids keep
        // their case: the one record not turned to capitals.
        const TKitBoletoPIXQRCode& qrCode = Titulo.QrCode();
        Linhas.append(MontarRegistro(
            QStringLiteral("Pix"), 400,
            {Inteiro(1, 1, "Tipo de Registro", 3),
             Codigo(2, 77, "Chave Pix", qrCode.TxId.isEmpty() ? cedente.PIX.Chave : QString()),
             Codigo(79, 64, "TxId", qrCode.TxId), Brancos(143, 252),
             Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1)}));
    }
    if (!sacado.Email.isEmpty() || !avalista.CNPJCPF.isEmpty()) {
        // A second or third discount: its date and value, or blanks without one.
        const auto desconto = [](int Posicao, Currency Valor, TDateTime Data) -> std::array<TCampoCnab, 2> {
            if (Valor > Currency())
                return {KitCnabRegistro::Data(Posicao, 6, "Data do Desconto", Data),
                        KitCnabRegistro::Valor(Posicao + 6, 13, "Desconto", Valor)};
            return {Brancos(Posicao, 6, "Data do Desconto"), Brancos(Posicao + 6, 13, "Desconto")};
        };
        const auto d2 = desconto(354, Titulo.ValorDesconto2, Titulo.DataDesconto2);
        const auto d3 = desconto(373, Titulo.ValorDesconto3, Titulo.DataDesconto3);
        Linhas.append(UpperCase(MontarRegistro(
            QStringLiteral("Complemento"), 400,
            {Inteiro(1, 1, "Tipo de Registro", 5), Texto(2, 120, "E-mail do Pagador", sacado.Email),
             Fixo(122, 2, "Tipo de Inscrição do Avalista", PadLeft(tipoAvalista, 2)),
             Digitos(124, 14, "Inscrição do Avalista", avalista.CNPJCPF),
             Texto(138, 40, "Endereço do Avalista",
                   avalista.Logradouro + u' ' + avalista.Numero + u' ' + avalista.Complemento),
             Texto(178, 12, "Bairro do Avalista", avalista.Bairro), Digitos(190, 8, "CEP do Avalista", avalista.CEP),
             Texto(198, 15, "Cidade do Avalista", avalista.Cidade), Texto(213, 2, "UF do Avalista", avalista.UF),
             Brancos(215, 139), d2[0], d2[1], d3[0], d3[1], Brancos(392, 3),
             Inteiro(395, 6, "Número Seqüencial", Linhas.size() + 1)})));
    }
}

void TKitBancoItau::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != Numero)
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);

    // Everything that could refuse the file is checked before anything changes.
    // Record 3 carries the title's QR code.
    KitCnabLeitura::ConferirRetorno400(Linhas, itau400::ValoresDetalhe,
                                       QStringLiteral("um retorno CNAB 400 do Itaú"), QStringLiteral("1"),
                                       QStringLiteral("3"));
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Geração", "DDMMYY"}},
        {'0', {114, 6, "Data de Crédito", "DDMMYY"}},
        {'1', KitCnabLeitura::Numerico(itau400::Retorno::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(itau400::Retorno::Vencimento, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(itau400::Retorno::DataCredito, "DDMMYY")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, QStringLiteral("um retorno CNAB 400 do Itaú"));
    ConferirCamposRetorno(header, 1, itau400::CamposHeader);
    const int tamanhoNossoNumero = boleto.LerNossoNumeroCompleto ? 9 : 8;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        ConferirCamposRetorno(linha, int(i) + 1, itau400::CamposDetalhe);
        LerNumeroRetorno(linha, int(i) + 1, 86, tamanhoNossoNumero, "Nosso Número");
    }

    // Reading a return widens the own number to 9 with LerNossoNumeroCompleto;
    // titles made after the reading must keep the bank's 8.
    const TKitTamanhoNossoNumLeitura guarda(*this, TamanhoMaximoNossoNum, TamanhoMaximoNossoNum);
    const QString nome = Trim(Copy(header, 47, 30));
    const QString agencia = Trim(Copy(header, 27, 4));
    const QString conta = Trim(Copy(header, 33, 5));
    const QString contaDigito = Copy(header, 38, 1);
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 109, 5), 0);
    boleto.DataArquivo = itau400::LerData(header, 95);
    boleto.DataCreditoLanc = itau400::LerData(header, 114);

    // A file without titles has no registration to read.
    const QString primeira = Linhas.value(1);
    const bool pessoaFisica = StrToIntDef(Copy(primeira, 2, 2), 0) == 1;
    const QString cnpjcpf = primeira.startsWith(u'1')
                                ? Trim(pessoaFisica ? Copy(primeira, 7, 11) : Copy(primeira, 4, 14))
                                : QString();
    ValidarCedenteRetorno(agencia, conta, cnpjcpf, false);

    if (boleto.LeCedenteRetorno) {
        TKitCedente& cedente = Cedente();
        cedente.SetTipoInscricao(pessoaFisica ? pFisica : pJuridica);
        cedente.Nome = nome;
        if (!cnpjcpf.isEmpty()) {
            try {
                cedente.SetCNPJCPF(cnpjcpf);
            } catch (const uAppCore::EValidationError&) {
                // A file with a bad number still names its assignor; keep ours.
            }
        }
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = QStringLiteral("0");
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }

    boleto.ListadeBoletos().Clear();
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (linha.startsWith(u'3')) {
            if (titulo)
                titulo->QrCode().EMV = Trim(Copy(linha, 2, 390));
            continue;
        }
        if (!linha.startsWith(u'1'))
            continue;
        titulo = &boleto.CriarTituloNaLista(int(i) + 1);
        TKitTitulo& t = *titulo;
        namespace R = itau400::Retorno;
        const auto texto = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
            return Copy(linha, Campo.Posicao, Campo.Tamanho);
        };
        // Checked above: blanks read 0.
        const auto valor = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
            return KitCnabLeitura::Valor(linha, Campo.Posicao, Campo.Tamanho);
        };
        t.SeuNumero = Trim(texto(R::SeuNumero));
        t.NumeroDocumento = Trim(texto(R::NumeroDocumento));
        t.SetCarteira(texto(R::Carteira));
        const TKitTipoOcorrencia tipo = CodigoOcorrenciaToTipo(StrToIntDef(texto(R::Ocorrencia), 0));
        t.OcorrenciaOriginal.Tipo = tipo;
        t.Sacado.NomeSacado = texto(R::NomePagador);
        t.DataOcorrencia = itau400::LerData(linha, R::DataOcorrencia.Posicao);
        t.EspecieDoc = CodigoToEspecie(StrToIntDef(Trim(texto(R::Especie)), 0));
        t.SetVencimento(itau400::LerData(linha, R::Vencimento.Posicao));
        t.SetValorDocumento(valor(R::ValorTitulo));
        t.ValorIOF = valor(R::IOF);
        t.ValorAbatimento = valor(R::Abatimento);
        t.ValorDesconto = valor(R::Desconto);
        t.ValorMoraJuros = KitCnabLeitura::Centavos(StrToInt64Def(Trim(texto(R::Juros)), 0));
        t.ValorOutrosCreditos = valor(R::OutrosCreditos);
        t.ValorRecebido = valor(R::Recebido);
        t.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
        t.ValorDespesaCobranca = valor(R::Despesas);
        t.CodigoLiquidacao = texto(R::CodigoLiquidacao);
        t.CodigoLiquidacaoDescricao = MeioLiquidacaoToDescricao(t.CodigoLiquidacao);
        t.Liquidacao.Banco = StrToIntDef(texto(R::BancoCobrador), -1);
        t.Liquidacao.Agencia = texto(R::AgenciaCobradora);
        t.DataCredito = itau400::LerDataPreenchida(linha, R::DataCredito.Posicao);
        t.DataBaixa = itau400::LerDataPreenchida(linha, R::DataOcorrencia.Posicao);

        const bool motivoLongo = tipo == TKitTipoOcorrencia::RetornoAlegacaoDoSacado
                              || tipo == TKitTipoOcorrencia::RetornoInstrucaoCancelada
                              || tipo == TKitTipoOcorrencia::RetornoInstrucaoProtestoRejeitadaSustadaOuPendente;
        const auto motivo = [&](int Posicao, int Tamanho) {
            const QString codigo = Copy(linha, Posicao, Tamanho);
            const int numero = StrToIntDef(codigo, 0);
            if (numero == 0)
                return;
            t.MotivoRejeicaoComando.append(codigo);
            t.DescricaoMotivoRejeicaoComando.append(CodigoMotivoToDescricao(tipo, numero));
        };
        if (motivoLongo)
            motivo(302, 4);
        else
            for (int posicao = 378; posicao <= 384; posicao += 2)
                motivo(posicao, 2);
    }
}
