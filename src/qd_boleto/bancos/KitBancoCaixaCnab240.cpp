// Caixa CNAB 240: one batch of segments P, Q, R (and S for longer messages)
// per title, and the return reader of segments T, U and W.
#include "KitBancoCaixa.h"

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

namespace KitBancoCaixaCnab240_impl {

QString ZerosADireita(const QString& Texto, int Tamanho) { return PadRight(Texto, Tamanho, u'0'); }

QString Protesto(const TKitTitulo& Titulo) {
    // FEBRABAN's "1" counts calendar days, its "2" business days: the days
    // are the title's own kind, as its slip prints them.
    if (Titulo.DataProtesto() > TDateTime() && Titulo.DiasDeProtesto() > 0)
        return (Titulo.TipoDiasProtesto() == diUteis ? u'2' : u'1') + PadLeft(IntToStr(Titulo.DiasDeProtesto()), 2);
    return QStringLiteral("300");
}

QString Baixa(const TKitTitulo& Titulo) {
    const TDateTime vencimento = Titulo.Vencimento();
    const bool baixa = Titulo.DataBaixa > TDateTime() && Titulo.DataBaixa > vencimento;
    const bool semProtesto = Titulo.DataProtesto() == TDateTime() || Titulo.DataProtesto() <= vencimento;
    return (semProtesto || baixa ? u'1' : u'2') +
           (baixa ? CnabNumero(DiasEntre(vencimento, Titulo.DataBaixa), 3, "Prazo para Baixa/Devolução") : QStringLiteral("000"));
}

QString Pessoa12(TKitPessoa Pessoa) { return Pessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("1"); }

using KitBancoCaixaCnab::TCampoNumerico;

constexpr TCampoNumerico CamposHeader[] = {
    {158, 6, "Número do Arquivo"},
};

constexpr TCampoNumerico CamposLote[] = {
    {192, 8, "Data de Gravação"},
    {200, 8, "Data do Crédito"},
};

// Segment T where the bank's layout (SIGCB) differs from FEBRABAN's.
namespace RetornoT {
using namespace KitCnabLeitura::SegmentoT240;
using KitCnabLeitura::TCampoRetorno;
constexpr TCampoRetorno Modalidade{40, 2, "Modalidade", tcnNumero};
constexpr TCampoRetorno NossoNumero{42, 15, "Nosso Número", tcnNumero};
constexpr TCampoRetorno NumeroDocumento{59, 11, "Número do Documento de Cobrança", tcnCodigo};
// The first of FEBRABAN's five reasons.
constexpr TCampoRetorno Motivo{214, 2, "Motivo", tcnNumero};
}  // namespace RetornoT

using KitCnabLeitura::Numerico;
constexpr TCampoNumerico CamposT[] = {
    Numerico(RetornoT::Movimento),   Numerico(RetornoT::Modalidade), Numerico(RetornoT::NossoNumero),
    Numerico(RetornoT::Vencimento, "DDMM__YY"), Numerico(RetornoT::Motivo),
};

// The amounts of T and U are every reader's checks.
constexpr TCampoNumerico CamposU[] = {
    {138, 8, "Data da Ocorrência", "DDMMYYYY"},
    {146, 8, "Data do Crédito", "DDMMYYYY"},
};

constexpr TCampoNumerico CamposW[] = {
    {16, 2, "Código do Movimento"},
    {29, 2, "Motivo"},
};

std::span<const TCampoNumerico> CamposSegmento(const QString& Segmento) {
    if (Segmento == u"T") return CamposT;
    if (Segmento == u"U") return CamposU;
    if (Segmento == u"W") return CamposW;
    return {};
}

// "00/00/00" keeps the component's date; a text that is no date gives 0.
void LerDataLote(const QString& Linha, int Posicao, TDateTime& Data) {
    const QString texto = Copy(Linha, Posicao, 4) + Copy(Linha, Posicao + 6, 2);
    if (texto == u"000000") return;
    try {
        Data = StrToDateTimeMask(texto, QStringLiteral("DDMMYY"));
    } catch (const EConvertError&) {
        Data = TDateTime();
    }
}

TDateTime DataSePreenchida(const QString& Linha, int Posicao) {
    return StrToInt64Def(Copy(Linha, Posicao, 6), 0) != 0
               ? KitBancoCaixaCnab::LerData(Linha, Posicao, QStringLiteral("DDMMYYYY"))
               : TDateTime();
}

void LerSegmentoT(TKitCaixaEconomica& Banco, const QString& Linha, TKitTitulo& T) {
    using namespace KitBancoCaixaCnab;
    namespace R = RetornoT;
    const auto texto = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
        return Copy(Linha, Campo.Posicao, Campo.Tamanho);
    };
    const QString movimento = texto(R::Movimento);
    T.OcorrenciaOriginal.Tipo = Banco.CodigoOcorrenciaToTipo(StrToIntDef(Trim(movimento), 0));
    const int modalidade = StrToIntDef(Trim(texto(R::Modalidade)), 0);
    T.SetCarteira(modalidade != 0 ? TKitCaixaEconomica::ModalidadeToCarteira(modalidade) : QString());
    T.SetNossoNumero(texto(R::NossoNumero));
    T.NumeroDocumento = Trim(texto(R::NumeroDocumento));
    if (const TDateTime vencimento = LerData(Linha, R::Vencimento.Posicao, QStringLiteral("DDMM__YY"));
        vencimento != TDateTime())
        T.SetVencimento(vencimento);
    T.SetValorDocumento(KitCnabLeitura::Valor(Linha, R::ValorTitulo.Posicao, R::ValorTitulo.Tamanho));
    const int banco = StrToIntDef(texto(R::BancoCobrador), -1);
    T.Liquidacao.Banco = banco == 0 ? 104 : banco;
    T.Liquidacao.Agencia = texto(R::AgenciaCobradora);
    T.SeuNumero = Trim(texto(R::SeuNumero));
    switch (StrToIntDef(texto(R::TipoInscricao), 0)) {
        case 0:
            T.Sacado.Pessoa = pOutras;
            break;
        case 1:
            T.Sacado.Pessoa = pFisica;
            break;
        case 2:
            T.Sacado.Pessoa = pJuridica;
            break;
        default:
            break;  // other digits keep the payer's kind
    }
    T.Sacado.CNPJCPF = texto(R::Inscricao);
    T.Sacado.NomeSacado = texto(R::NomePagador);
    T.ValorDespesaCobranca = KitCnabLeitura::Valor(Linha, R::Tarifa.Posicao, R::Tarifa.Tamanho);
    const int motivo = StrToIntDef(Trim(texto(R::Motivo)), 0);
    if (movimento == u"06" || movimento == u"09" || movimento == u"17") {
        T.CodigoLiquidacao = texto(R::Motivo);
        T.CodigoLiquidacaoDescricao = TKitCaixaEconomica::CodigoLiquidacaoToDescricao(motivo);
    } else if ((movimento == u"02" || movimento == u"03" || movimento == u"26" || movimento == u"30") && motivo != 0) {
        T.MotivoRejeicaoComando.append(IntToStr(motivo));
        T.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(T.OcorrenciaOriginal.Tipo, motivo));
    }
}

void LerSegmentoU(const QString& Linha, TKitTitulo& T) {
    KitCnabLeitura::LerValoresSegmentoU(Linha, T);
    if (const TDateTime data = DataSePreenchida(Linha, 138); data != TDateTime()) T.DataOcorrencia = data;
    if (const TDateTime data = DataSePreenchida(Linha, 146); data != TDateTime()) T.DataCredito = data;
}

// The reason of a W line is added; the title's occurrence stays the T line's.
void LerSegmentoW(TKitCaixaEconomica& Banco, const QString& Linha, TKitTitulo& T) {
    const QString motivo = Copy(Linha, 29, 2);
    const TKitTipoOcorrencia tipo = Banco.CodigoOcorrenciaToTipo(StrToIntDef(Trim(Copy(Linha, 16, 2)), 0));
    T.MotivoRejeicaoComando.append(motivo);
    T.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(tipo, StrToIntDef(Trim(motivo), 0)));
}

}  // namespace KitBancoCaixaCnab240_impl

namespace cx240 = KitBancoCaixaCnab240_impl;

QString TKitCaixaEconomica::GerarRegistroHeader240(int NumeroRemessa) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const int inscricao = cedente.TipoInscricao() == pFisica ? 1 : 2;
    const QString codigo = FormatarCodigoCedente(cedente);
    // The agreement code takes 7 positions, the bank's 6 and a zero.
    const QString codigo7 = cx240::ZerosADireita(codigo, 7);
    const QString agenciaDigito = cx240::ZerosADireita(cedente.AgenciaDigito, 1);
    const TDateTime agora = Now();
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", 104), Inteiro(4, 4, "Lote", 0), Inteiro(8, 1, "Registro", 0), Brancos(9, 9),
         Inteiro(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Inscrição", cedente.CNPJCPF()),
         Zeros(33, 20, "Uso Exclusivo CAIXA"), Digitos(53, 5, "Agência", cedente.Agencia()),
         Fixo(58, 1, "Dígito da Agência", agenciaDigito), Fixo(59, 7, "Código do Convênio", codigo7),
         Zeros(66, 7, "Uso Exclusivo CAIXA"), Texto(73, 30, "Nome da Empresa", cedente.Nome),
         Texto(103, 30, "Nome do Banco", QStringLiteral("CAIXA ECONOMICA FEDERAL")), Brancos(133, 10),
         Inteiro(143, 1, "Remessa", 1), Data(144, 8, "Data de Geração", agora),
         Fixo(152, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), agora)),
         Inteiro(158, 6, "Seqüência (NSA)", NumeroRemessa), Inteiro(164, 3, "Versão do Layout", LayoutVersaoArquivo),
         Zeros(167, 5, "Densidade"), Brancos(172, 20, "Reservado do Banco"),
         Texto(192, 20, "Reservado da Empresa",
               KitBanco()->KitBoleto()->Homologacao ? QStringLiteral("REMESSA-TESTE") : QStringLiteral("REMESSA-PRODUCAO")),
         Brancos(212, 29)});
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Inteiro(1, 3, "Banco", 104), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 1),
         Fixo(9, 1, "Operação", QStringLiteral("R")), Inteiro(10, 2, "Serviço", 1), Zeros(12, 2, "Uso Exclusivo"),
         Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Inteiro(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Inscrição", cedente.CNPJCPF()),
         Fixo(34, 7, "Código do Convênio", codigo7), Zeros(41, 13, "Uso Exclusivo CAIXA"),
         Digitos(54, 5, "Agência", cedente.Agencia()), Fixo(59, 1, "Dígito da Agência", agenciaDigito),
         Digitos(60, 6, "Código do Cedente", codigo.size() == 6 ? codigo : QString()),
         Zeros(66, 7, "Código do Modelo Personalizado"), Zeros(73, 1, "Uso Exclusivo CAIXA"),
         Texto(74, 30, "Nome da Empresa", cedente.Nome), Brancos(104, 80, "Mensagens"),
         Inteiro(184, 8, "Número Remessa", NumeroRemessa), Data(192, 8, "Data de Gravação", agora),
         Zeros(200, 8, "Data do Crédito"), Brancos(208, 33)});
    return arquivo + QStringLiteral("\r\n") + lote;
}

QString TKitCaixaEconomica::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    const QString codigoJuros = CodigoMoraJuros(Titulo).left(1);
    const QString modalidade = ModalidadeTitulo(Titulo);
    const QString nossoNumero = Trim(Titulo.NossoNumero()).isEmpty() ? QString() : MontarNossoNumeroComposto(Titulo);
    const QString movimento = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const QString formatoData = QStringLiteral("ddmmyyyy");
    ValorTotalRemessa += Titulo.ValorDocumento();

    const auto inicio = [&](QChar Segmento) {
        return QStringLiteral("10400013") + CnabRegistroLote(++QtdRegistrosRemessa) + Segmento + u' ' + movimento;
    };
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    using namespace KitCnabRegistro;
    const QString p = MontarSegmento240(
        QStringLiteral("Segmento P"), inicio(u'P'),
        {Digitos(18, 5, "Agência", cedente.Agencia()),
         Fixo(23, 1, "Dígito da Agência", cx240::ZerosADireita(cedente.AgenciaDigito, 1)),
         Fixo(24, 7, "Código do Beneficiário", cx240::ZerosADireita(FormatarCodigoCedente(cedente), 7)),
         Zeros(31, 10, "Uso Exclusivo CAIXA"), Fixo(41, 2, "Modalidade", cx240::ZerosADireita(modalidade, 2)),
         Fixo(43, 15, "Nosso Número", PadLeft(nossoNumero.mid(2), 15)), Inteiro(58, 1, "Carteira", 1),
         Inteiro(59, 1, "Cadastramento", 1), Inteiro(60, 1, "Tipo de Documento", 2),
         Fixo(61, 2, "Emissão e Distribuição", KitBancoCaixaCnab::CodigoEmissao(cedente.ResponEmissao, c240)),
         Codigo(63, 11, "Número do Documento", Titulo.NumeroDocumento), Brancos(74, 4),
         Data(78, 8, "Vencimento", Titulo.Vencimento()), Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()),
         Zeros(101, 5, "Agência Cobradora"), Zeros(106, 1, "Dígito da Agência Cobradora"),
         Fixo(107, 2, "Espécie", PadRight(EspecieDocToCodigo(Titulo), 2)), Fixo(109, 1, "Aceite", AceiteToCodigo(Titulo)),
         Data(110, 8, "Data de Emissão", Titulo.DataDocumento), Fixo(118, 1, "Código do Juros", codigoJuros),
         Fixo(119, 8, "Data do Juros", DataMoraJuros(Titulo, formatoData)),
         CampoMoraJuros(127, 15, "Juros", Titulo, JurosEmTaxa(Titulo, codigoJuros)),
         Fixo(142, 1, "Código do Desconto", CodigoDesconto(Titulo)),
         Fixo(143, 8, "Data do Desconto", DataDesconto(Titulo, formatoData)),
         Valor(151, 15, "Desconto", Titulo.ValorDesconto), Valor(166, 15, "IOF", Titulo.ValorIOF),
         Valor(181, 15, "Abatimento", Titulo.ValorAbatimento),
         Codigo(196, 25, "Uso da Empresa", Titulo.SeuNumero.isEmpty() ? Titulo.NumeroDocumento : Titulo.SeuNumero),
         Fixo(221, 3, "Código e Prazo para Protesto", cx240::Protesto(Titulo)),
         Fixo(224, 4, "Código e Prazo para Baixa", cx240::Baixa(Titulo)), Inteiro(228, 2, "Código da Moeda", 9),
         Zeros(230, 10, "Uso Exclusivo CAIXA"), Brancos(240, 1)});

    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    // CAIXA SIGCB CNAB 240, segment Q: the correspondent bank is numeric,
    // zeros when there is none.
    const QString q = MontarSegmento240(
        QStringLiteral("Segmento Q"), inicio(u'Q'),
        {Digitos(18, 1, "Tipo de Inscrição", cx240::Pessoa12(sacado.Pessoa)),
         Digitos(19, 15, "Inscrição", sacado.CNPJCPF), Texto(34, 40, "Nome", sacado.NomeSacado),
         Texto(74, 40, "Endereço", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
         Texto(114, 15, "Bairro", sacado.Bairro), Digitos(129, 8, "CEP", sacado.CEP),
         Texto(137, 15, "Cidade", sacado.Cidade), Texto(152, 2, "UF", sacado.UF),
         Digitos(154, 1, "Tipo de Inscrição do Avalista",
                 avalista.NomeAvalista.isEmpty() ? QStringLiteral("0") : cx240::Pessoa12(avalista.Pessoa)),
         Digitos(155, 15, "Inscrição do Avalista", avalista.CNPJCPF),
         Texto(170, 40, "Nome do Avalista", avalista.NomeAvalista), Zeros(210, 3, "Banco Correspondente"),
         Brancos(213, 28)});

    const bool multa = Titulo.PercentualMulta > 0;
    const QString r = MontarSegmento240(
        QStringLiteral("Segmento R"), inicio(u'R'),
        {Zeros(18, 1, "Código do Desconto 2"), Zeros(19, 8, "Data do Desconto 2"), Zeros(27, 15, "Desconto 2"),
         Zeros(42, 1, "Código do Desconto 3"), Zeros(43, 8, "Data do Desconto 3"), Zeros(51, 15, "Desconto 3"),
         Inteiro(66, 1, "Código da Multa", multa ? (Titulo.MultaValorFixo ? 1 : 2) : 0),
         Fixo(67, 8, "Data da Multa", DataMulta(Titulo, formatoData)),
         Taxa(75, 15, "Multa", multa ? Titulo.PercentualMulta : 0), Brancos(90, 10),
         Texto(100, 40, "Mensagem 3", Titulo.Mensagem.value(0)), Texto(140, 40, "Mensagem 4", Titulo.Mensagem.value(1)),
         Texto(180, 50, "E-mail do Pagador", sacado.Email), Brancos(230, 11)});

    QString texto = p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
    if (!Titulo.Mensagem.isEmpty()) {
        QString mensagens;
        for (int i = 2; i < 7; ++i) mensagens += PadRight(Titulo.Mensagem.value(i), 40);
        texto += QStringLiteral("\r\n")
               + MontarSegmento240(QStringLiteral("Segmento S"), inicio(u'S'),
                                   {Inteiro(18, 1, "Tipo de Impressão", 3), Texto(19, 200, "Mensagens", mensagens),
                                    Brancos(219, 22)});
    }
    return texto;
}

QString TKitCaixaEconomica::GerarRegistroTrailler240(const QStringList& Linhas) {
    using namespace KitCnabRegistro;
    // The batch counters belong to one file, however this one ends.
    struct TZerar {
        TKitCaixaEconomica& Banco;
        ~TZerar() {
            Banco.QtdRegistrosRemessa = 0;
            Banco.ValorTotalRemessa = Currency();
        }
    } zerar{*this};
    const QString lote = MontarRegistro(
        QStringLiteral("Trailer de Lote"), 240,
        {Inteiro(1, 3, "Banco", 104), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 5), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Registros", QtdRegistrosRemessa + 2),
         Inteiro(24, 6, "Títulos em Cobrança Simples", Linhas.size() - 1),   // the header entry, then one per title
         Valor(30, 17, "Valor em Cobrança Simples", ValorTotalRemessa), Zeros(47, 6, "Títulos em Cobrança Caucionada"),
         Zeros(53, 17, "Valor em Cobrança Caucionada"), Zeros(70, 6, "Títulos em Cobrança Descontada"),
         Zeros(76, 17, "Valor em Cobrança Descontada"), Brancos(93, 148)});
    const QString arquivo = MontarRegistro(
        QStringLiteral("Trailer de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", 104), Inteiro(4, 4, "Lote", 9999), Inteiro(8, 1, "Registro", 9), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Lotes", 1), Inteiro(24, 6, "Quantidade de Registros", QtdRegistrosRemessa + 4),
         Brancos(30, 211)});
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TKitCaixaEconomica::LerRetorno240(const QStringList& Linhas) {
    using namespace KitBancoCaixaCnab;
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (Copy(header, 1, 3) != u"104")
        throw Exception(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    // Everything that could refuse the file is checked before anything changes.
    KitCnabLeitura::ConferirRetorno240(Linhas, QStringLiteral("um retorno CNAB 240 da Caixa"));
    // The reader skips the due date's century (DDMM__YY); the layout writes it whole, and it is checked so.
    KitCnabLeitura::ConferirDatas(Linhas, KitCnabLeitura::Datas240, QStringLiteral("um retorno CNAB 240 da Caixa"));
    const QString lote = Linhas.value(1);
    ConferirLinha(header, 1, 240, cx240::CamposHeader);
    ConferirLinha(lote, 2, 240, cx240::CamposLote);
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString segmento = Copy(Linhas.at(i), 14, 1);
        const std::span<const TCampoNumerico> campos = cx240::CamposSegmento(segmento);
        if (!campos.empty()) ConferirLinha(Linhas.at(i), int(i) + 1, 240, campos);
        if (segmento == u"T")
            if (const int modalidade = StrToIntDef(
                    Trim(Copy(Linhas.at(i), cx240::RetornoT::Modalidade.Posicao, cx240::RetornoT::Modalidade.Tamanho)), 0);
                modalidade != 0)
                ModalidadeToCarteira(modalidade);
    }

    const QString nome = Trim(Copy(header, 73, 30));
    const QString agencia = Trim(Copy(header, 53, 5));
    const bool conta6 = Copy(header, 164, 3) == u"047";
    const QString conta = Trim(Copy(header, 59, conta6 ? 6 : 5));
    const QString contaDigito = Copy(header, conta6 ? 65 : 64, 1);
    const TKitPessoa inscricao = Copy(header, 18, 1) == u"1" ? pFisica : pJuridica;
    const QString cnpjcpf = inscricao == pJuridica ? Trim(Copy(lote, 19, 15).right(14)) : Trim(Copy(lote, 23, 11));
    ValidarCedenteRetorno(agencia, conta + contaDigito, cnpjcpf, true);

    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    cx240::LerDataLote(lote, 192, boleto.DataArquivo);
    cx240::LerDataLote(lote, 200, boleto.DataCreditoLanc);
    TKitCedente& cedente = Cedente();
    cedente.SetTipoInscricao(inscricao);
    if (boleto.LeCedenteRetorno) {
        cedente.SetCNPJCPF(cnpjcpf);
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.AgenciaDigito = QStringLiteral("0");
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = conta + contaDigito;
        cedente.SetTipoInscricao(Copy(lote, 18, 1) == u"1" ? pFisica : pJuridica);
    }

    boleto.ListadeBoletos().Clear();
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        const QString segmento = Copy(linha, 14, 1);
        if (segmento == u"T") {
            titulo = &boleto.CriarTituloNaLista(int(i) + 1);
            cx240::LerSegmentoT(*this, linha, *titulo);
        } else if (!titulo) {
            continue;  // nothing to fill before the first T
        } else if (segmento == u"U") {
            cx240::LerSegmentoU(linha, *titulo);
        } else if (segmento == u"W") {
            cx240::LerSegmentoW(*this, linha, *titulo);
        }
    }
}
