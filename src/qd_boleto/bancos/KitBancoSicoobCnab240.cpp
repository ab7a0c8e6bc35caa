// Sicoob CNAB 240: file and batch headers, segments P, Q, R and S of each
// title (the base closes the batch), and the return reader over the FEBRABAN one.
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
namespace KitBancoSicoobCnab240_impl {

QString Inscricao(TKitPessoaCedente Tipo) {
    return Tipo == pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

QString OuZero(const QString& Digito) {
    return Digito.isEmpty() ? QStringLiteral("0") : Digito.left(1);
}

QString Especie240(const QString& EspecieDoc) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
        {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
        {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
        {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"BDP", "32"},
    };
    for (const auto& [sigla, codigo] : especies)
        if (EspecieDoc == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return QStringLiteral("99");
}

QString Emissao(TKitResponEmissao Respon) {
    switch (Respon) {
    case tbBancoEmite: return QStringLiteral("1");
    case tbBancoReemite: return QStringLiteral("3");
    case tbBancoNaoReemite: return QStringLiteral("4");
    default: return QStringLiteral("2");
    }
}

QString TipoAvalista(const TKitSacadoAvalista& Avalista) {
    if (Trim(Avalista.CNPJCPF).isEmpty())
        return QStringLiteral("0");
    switch (Avalista.Pessoa) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    case pOutras: return QStringLiteral("9");
    default: return QStringLiteral("0");
    }
}

}  // namespace KitBancoSicoobCnab240_impl

namespace sicoob240 = KitBancoSicoobCnab240_impl;

QString TKitBancoSicoob::GerarRegistroHeader240(int NumeroRemessa) {
    const TKitCedente& cedente = Cedente();
    // The batch's counters belong to this file alone.
    Remessa().QtdRegistrosLote = 0;
    Remessa().QtdTitulosLote = 0;
    Remessa().ValorTotalLote = Currency();
    const int versao = LayoutVersaoArquivo == 810 || LayoutVersaoArquivo == -81 ? 81 : LayoutVersaoArquivo;
    const QString inscricao = sicoob240::Inscricao(cedente.TipoInscricao());
    using namespace KitCnabRegistro;
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", Numero), Zeros(4, 4, "Lote"), Zeros(8, 1, "Tipo de Registro"), Brancos(9, 9),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Número de Inscrição", cedente.CNPJCPF()),
         Texto(33, 20, "Código do Convênio", cedente.Convenio), Zeros(53, 1, "Complemento"),
         Digitos(54, 4, "Prefixo da Cooperativa", cedente.Agencia()),
         Fixo(58, 1, "Dígito da Cooperativa", sicoob240::OuZero(cedente.AgenciaDigito)),
         Digitos(59, 12, "Conta Corrente", cedente.Conta()),
         Fixo(71, 1, "Dígito da Conta", sicoob240::OuZero(cedente.ContaDigito)),
         Fixo(72, 1, "Dígito Agência/Conta", sicoob240::OuZero(cedente.DigitoVerificadorAgenciaConta)),
         Texto(73, 30, "Nome da Empresa", cedente.Nome), Texto(103, 30, "Nome do Banco", QStringLiteral("SICOOB")),
         Brancos(133, 10), Fixo(143, 1, "Código Remessa", QStringLiteral("1")),
         Data(144, 8, "Data de Geração", Now()), Fixo(152, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), Now())),
         Inteiro(158, 6, "Número Seqüencial do Arquivo", NumeroRemessa),
         Inteiro(164, 3, "Versão do Layout do Arquivo", versao), Zeros(167, 5, "Densidade"), Brancos(172, 69)});
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Inteiro(1, 3, "Banco", Numero), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Tipo de Registro", 1),
         Fixo(9, 1, "Tipo de Operação", QStringLiteral("R")), Fixo(10, 2, "Tipo de Serviço", QStringLiteral("01")),
         Brancos(12, 2), Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Número de Inscrição", cedente.CNPJCPF()),
         Brancos(34, 20), Zeros(54, 1, "Complemento"), Digitos(55, 4, "Prefixo da Cooperativa", cedente.Agencia()),
         Fixo(59, 1, "Dígito da Cooperativa", sicoob240::OuZero(cedente.AgenciaDigito)),
         Digitos(60, 12, "Conta Corrente", cedente.Conta()),
         Fixo(72, 1, "Dígito da Conta", sicoob240::OuZero(cedente.ContaDigito)), Brancos(73, 1),
         Texto(74, 30, "Nome da Empresa", cedente.Nome), Brancos(104, 80),
         Inteiro(184, 8, "Número Remessa/Retorno", NumeroRemessa), Data(192, 8, "Data de Gravação", Now()),
         Zeros(200, 8, "Data do Crédito"), Brancos(208, 33)});
    return UpperCase(arquivo + QStringLiteral("\r\n") + lote);
}

QString TKitBancoSicoob::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString movimento = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);

    const QString nossoNumero = Titulo.NossoNumero();
    const QString campoNossoNumero =
        nossoNumero == QString(nossoNumero.size(), u'0') ? nossoNumero : MontarCampoNossoNumero(Titulo).remove(u'-');
    QString mensagem = Titulo.Mensagem.join(QString());
    mensagem.remove(u'\r');
    mensagem.remove(u'\n');
    sacado.Pessoa = SomenteNumeros(sacado.CNPJCPF).size() < 12 ? pFisica : pJuridica;

    // Protest or negativation: the code and its days, or "3" (neither).
    QString codigoProtesto;
    int diasProtesto = 0;
    switch (Titulo.CodigoNegativacao) {
    case 1: codigoProtesto = QStringLiteral("1"); diasProtesto = Titulo.DiasDeProtesto(); break;
    case 2: codigoProtesto = QStringLiteral("2"); diasProtesto = Titulo.DiasDeProtesto(); break;
    case 4: codigoProtesto = QStringLiteral("8"); diasProtesto = Titulo.DiasDeNegativacao(); break;
    default:
        codigoProtesto = Titulo.TipoDiasProtesto() == diCorridos ? QStringLiteral("1")
                       : Titulo.TipoDiasProtesto() == diUteis    ? QStringLiteral("2")
                                                                 : QStringLiteral("3");
        diasProtesto = codigoProtesto == u"3" ? 0 : Titulo.DiasDeProtesto();
    }
    if (codigoProtesto == u"3" || diasProtesto <= 0) {
        codigoProtesto = QStringLiteral("3");
        diasProtesto = 0;
    }

    // Interest: the code follows the title's kind when none was typed, and
    // no amount means no interest whatever the code said.
    if (Titulo.CodigoMora().isEmpty()) {
        Titulo.SetCodigoMora(QStringLiteral("0"));
        if (Titulo.TemMoraJuros() && Titulo.CodigoMoraJuros == cjValorDia)
            Titulo.SetCodigoMora(QStringLiteral("1"));
        else if (Titulo.TemMoraJuros() && Titulo.CodigoMoraJuros == cjTaxaMensal)
            Titulo.SetCodigoMora(QStringLiteral("2"));
    }
    if (!Titulo.TemMoraJuros())
        Titulo.SetCodigoMora(QStringLiteral("0"));
    const bool comJuros = Titulo.CodigoMora() != u"0";
    const bool comMulta = Titulo.PercentualMulta > 0;

    const int sequencia = Remessa().QtdRegistrosLote;
    const auto inicio = [&](int Ordem, QChar Segmento) {
        return QStringLiteral("75600013") + CnabRegistroLote(sequencia + Ordem) + Segmento + u' ' + movimento;
    };
    using namespace KitCnabRegistro;
    const QString p = MontarSegmento240(
        QStringLiteral("Segmento P"), inicio(1, u'P'),
        {Zeros(18, 1, "Complemento"), Digitos(19, 4, "Prefixo da Cooperativa", cedente.Agencia()),
         Fixo(23, 1, "Dígito da Cooperativa", sicoob240::OuZero(cedente.AgenciaDigito)),
         Digitos(24, 12, "Conta Corrente", cedente.Conta()),
         Fixo(36, 1, "Dígito da Conta", sicoob240::OuZero(cedente.ContaDigito)), Brancos(37, 1),
         Digitos(38, 10, "Nosso Número", campoNossoNumero), Inteiro(48, 2, "Número da Parcela", std::max(1, Titulo.Parcela())),
         Digitos(50, 2, "Modalidade", Trim(cedente.Modalidade).isEmpty() ? QStringLiteral("02") : Trim(cedente.Modalidade)),
         Fixo(52, 1, "Tipo de Formulário", QStringLiteral("4")), Brancos(53, 5),
         Fixo(58, 1, "Código da Carteira", Titulo.Carteira() == u"9" ? QStringLiteral("1") : PadRight(Titulo.Carteira(), 1)),
         Zeros(59, 1, "Forma de Cadastramento"), Brancos(60, 1),
         Fixo(61, 1, "Identificação da Emissão", sicoob240::Emissao(cedente.ResponEmissao)),
         Fixo(62, 1, "Identificação da Distribuição",
              cedente.IdentDistribuicao == tbClienteDistribui ? QStringLiteral("2") : QStringLiteral("1")),
         Codigo(63, 15, "Número do Documento", Titulo.NumeroDocumento), Data(78, 8, "Vencimento", Titulo.Vencimento()),
         Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()), Zeros(101, 5, "Agência Cobradora"), Brancos(106, 1),
         Fixo(107, 2, "Espécie do Título", sicoob240::Especie240(Titulo.EspecieDoc)),
         Fixo(109, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(110, 8, "Data de Emissão", Titulo.DataDocumento), Fixo(118, 1, "Código do Juros", Titulo.CodigoMora()),
         comJuros && Titulo.DataMoraJuros != TDateTime() ? Data(119, 8, "Data do Juros", Titulo.DataMoraJuros)
                                                         : Zeros(119, 8, "Data do Juros"),
         comJuros ? CampoMoraJuros(127, 15, "Juros de Mora", Titulo, JurosEmTaxa(Titulo, Titulo.CodigoMora()))
                  : Zeros(127, 15, "Juros de Mora"),
         Fixo(142, 1, "Código do Desconto 1",
              CodigoDescontoFebraban(Titulo.TipoDesconto, Titulo.ValorDesconto, Titulo.DataDesconto)),
         Titulo.ValorDesconto > Currency() && Titulo.DataDesconto != TDateTime()
             ? Data(143, 8, "Data do Desconto 1", Titulo.DataDesconto)
             : Zeros(143, 8, "Data do Desconto 1"),
         Valor(151, 15, "Valor do Desconto 1", Titulo.ValorDesconto), Valor(166, 15, "Valor do IOF", Titulo.ValorIOF),
         Valor(181, 15, "Valor do Abatimento", Titulo.ValorAbatimento),
         Codigo(196, 25, "Identificação do Título na Empresa", Titulo.SeuNumero),
         Fixo(221, 1, "Código para Protesto", codigoProtesto), Inteiro(222, 2, "Prazo para Protesto", diasProtesto),
         Zeros(224, 1, "Código para Baixa"), Brancos(225, 3), Fixo(228, 2, "Código da Moeda", QStringLiteral("09")),
         Digitos(230, 10, "Número do Contrato", cedente.Operacao), Brancos(240, 1)});
    const QString q = MontarSegmento240(
        QStringLiteral("Segmento Q"), inicio(2, u'Q'),
        {Fixo(18, 1, "Tipo de Inscrição do Pagador", sacado.Pessoa == pFisica ? QStringLiteral("1") : QStringLiteral("2")),
         Digitos(19, 15, "Número de Inscrição do Pagador", sacado.CNPJCPF), Texto(34, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(74, 40, "Endereço", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
         Texto(114, 15, "Bairro", sacado.Bairro), Digitos(129, 8, "CEP", sacado.CEP), Texto(137, 15, "Cidade", sacado.Cidade),
         Texto(152, 2, "UF", sacado.UF), Fixo(154, 1, "Tipo de Inscrição do Sacador/Avalista", sicoob240::TipoAvalista(avalista)),
         Digitos(155, 15, "Número de Inscrição do Sacador/Avalista", avalista.CNPJCPF),
         Texto(170, 30, "Nome do Sacador/Avalista", avalista.NomeAvalista), Brancos(200, 10),
         Zeros(210, 3, "Código do Banco Correspondente"), Brancos(213, 28)});
    const QString r = MontarSegmento240(
        QStringLiteral("Segmento R"), inicio(3, u'R'),
        {Fixo(18, 1, "Código do Desconto 2", TipoDescontoToCodigo(Titulo.TipoDesconto2)),
         Titulo.ValorDesconto2 > Currency() && Titulo.DataDesconto2 != TDateTime()
             ? Data(19, 8, "Data do Desconto 2", Titulo.DataDesconto2)
             : Zeros(19, 8, "Data do Desconto 2"),
         Valor(27, 15, "Valor do Desconto 2", Titulo.ValorDesconto2), Zeros(42, 1, "Código do Desconto 3"),
         Zeros(43, 8, "Data do Desconto 3"), Zeros(51, 15, "Valor do Desconto 3"),
         Fixo(66, 1, "Código da Multa",
              !comMulta ? QStringLiteral("0") : Titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2")),
         comMulta && Titulo.DataMulta != TDateTime() ? Data(67, 8, "Data da Multa", Titulo.DataMulta)
                                                     : Zeros(67, 8, "Data da Multa"),
         comMulta ? Taxa(75, 15, "Valor/Percentual da Multa", Titulo.PercentualMulta)
                  : Zeros(75, 15, "Valor/Percentual da Multa"),
         Brancos(90, 110),
         Titulo.DataLimitePagto != TDateTime() ? Data(200, 8, "Data Limite de Pagamento", Titulo.DataLimitePagto)
                                               : Zeros(200, 8, "Data Limite de Pagamento"),
         Zeros(208, 3, "Código do Banco na Conta do Débito"), Zeros(211, 5, "Agência do Débito"), Brancos(216, 1),
         Zeros(217, 12, "Conta Corrente para Débito"), Brancos(229, 2), Zeros(231, 1, "Aviso para Débito Automático"),
         Brancos(232, 9)});
    const QString s = MontarSegmento240(
        QStringLiteral("Segmento S"), inicio(4, u'S'),
        {Fixo(18, 1, "Tipo de Impressão", QStringLiteral("3")), Texto(19, 40, "Mensagem 5", mensagem.mid(0, 40)),
         Texto(59, 40, "Mensagem 6", mensagem.mid(40, 40)), Texto(99, 40, "Mensagem 7", mensagem.mid(80, 40)),
         Texto(139, 40, "Mensagem 8", mensagem.mid(120, 40)), Texto(179, 40, "Mensagem 9", mensagem.mid(160, 40)),
         Brancos(219, 22)});
    // Counted only once every segment was built: a title refused on the way
    // leaves the batch's totals as the titles written.
    Remessa().QtdRegistrosLote += 4;
    ++Remessa().QtdTitulosLote;
    Remessa().ValorTotalLote = Remessa().ValorTotalLote + Titulo.ValorDocumento();
    return UpperCase(p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r + QStringLiteral("\r\n") + s);
}


void TKitBancoSicoob::LerRetorno240(const QStringList& Linhas) {
    const QString header = Linhas.value(0);
    // The branch and account of the file are the assignor's; the base reader
    // checks the CNPJ/CPF.
    QString conta = Trim(Copy(header, 59, 12));
    while (conta.size() > 1 && conta.startsWith(u'0'))
        conta.remove(0, 1);
    if (Copy(header, 1, 3) == u"756")
        ValidarCedenteRetorno(Trim(Copy(header, 53, 5)), conta, QString(), false);
    // The own number is read whole or without its digit as the layout version
    // says; the version and the size come back however the reading ends.
    struct TGuardaVersao {
        TKitBancoSicoob& Banco;
        int Versao;
        ~TGuardaVersao() { Banco.LayoutVersaoArquivo = Versao; }
    } guardaVersao{*this, LayoutVersaoArquivo};
    const TKitTamanhoNossoNumLeitura guardaTamanho(*this, TamanhoMaximoNossoNum, TamanhoMaximoNossoNum);
    LayoutVersaoArquivo = KitBanco()->KitBoleto()->LerNossoNumeroCompleto || LayoutVersaoArquivo == 810 ? 810 : 81;
    TKitBancoClass::LerRetorno240(Linhas);
}

void TKitBancoSicoob::LerMotivosRejeicao240(const QString& Linha, TKitTitulo& Titulo) {
    // A settled or written-off title carries how it was paid where others carry reasons.
    const QString movimento = Copy(Linha, 16, 2);
    if (movimento == u"06" || movimento == u"09" || movimento == u"17")
        Titulo.CodigoLiquidacao = Copy(Linha, 214, 2);
    TKitBancoClass::LerMotivosRejeicao240(Linha, Titulo);
}

bool TKitBancoSicoob::LerOutroSegmento240(const KitCnabLeitura::TLinhaRetorno& Linha, TKitTitulo& Titulo) {
    if (Copy(Linha.Linha(), 14, 1) != u"W")
        return false;
    using enum KitCnabRegistro::TTipoCampoCnab;
    static constexpr KitCnabLeitura::TCampoRetorno movimento{16, 2, "Código de Movimento", tcnNumero};
    static constexpr KitCnabLeitura::TCampoRetorno motivo{29, 2, "Motivo do Segmento W", tcnNumero};
    const int codigo = int(Linha.Numero(motivo));
    Titulo.MotivoRejeicaoComando.append(Linha.Texto(motivo));
    Titulo.DescricaoMotivoRejeicaoComando.append(
        CodigoMotivoToDescricao(CodigoOcorrenciaToTipo(int(Linha.Numero(movimento))), codigo));
    return true;
}

QString TKitBancoSicoob::ExtrairNossoNumeroRetorno(const QString& Linha) {
    return Copy(Linha, 40, LayoutVersaoArquivo == 810 ? 8 : 7);
}

int TKitBancoSicoob::PosicaoCarteiraRetorno() {
    return 58;
}
