// Sicredi CNAB 240: file and batch headers, segments P, Q, R and Y of a
// title, the trailers, and the return reader (segments T, U and Y).
#include "KitBancoSicredi.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreString.h>

#include <utility>

using namespace KitBoletoUtil;

namespace KitBancoSicrediCnab240_impl {

using T = TKitTipoOcorrencia;

QString SemAcentos(const QString& Texto) { return KitCnabTexto::DobrarAcentos(Texto); }

// An empty number is left blank rather than zeros.
QString Inscricao(const QString& CNPJCPF) {
    const QString digitos = SomenteNumeros(CNPJCPF);
    return digitos.isEmpty() ? CnabBrancos(15) : PadLeft(digitos, 15);
}

QString TipoInscricao(TKitPessoa Pessoa) {
    switch (Pessoa) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

QString CodigoMovimento(T Tipo) {
    static constexpr std::pair<T, const char*> movimentos[] = {
        {T::RemessaBaixar, "02"},
        {T::RemessaConcederAbatimento, "04"},
        {T::RemessaCancelarAbatimento, "05"},
        {T::RemessaConcederDesconto, "07"},
        {T::RemessaCancelarDesconto, "08"},
        {T::RemessaAlterarVencimento, "06"},
        {T::RemessaProtestar, "09"},
        {T::RemessaCancelarInstrucaoProtestoBaixa, "10"},
        {T::RemessaCancelarInstrucaoProtesto, "11"},
        {T::RemessaDispensarJuros, "13"},
        {T::RemessaOutrasOcorrencias, "31"},
        {T::RemessaNegativacaoSerasa, "45"},
        {T::RemessaExcluirNegativacaoSerasa, "75"},
        {T::RemessaAlterarJurosEMora, "12"},
        {T::RemessaAlterarValorDataDeDesconto, "16"},
        {T::RemessaNaoConcederDesconto, "17"},
        {T::RemessaExcluirNegativacaoSerasaEBaixar, "76"},
    };
    for (const auto& [tipo, codigo] : movimentos)
        if (tipo == Tipo)
            return QString::fromLatin1(codigo);
    return QStringLiteral("01");
}

QString CodigoEspecie(const QString& Especie) {
    static constexpr std::pair<const char*, const char*> especies[] = {
        {"DMI", "03"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"}, {"NP", "12"},
        {"NPR", "13"}, {"NS", "16"},  {"RC", "17"}, {"ND", "19"}, {"BP", "32"},
    };
    for (const auto& [sigla, codigo] : especies)
        if (Especie == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return QStringLiteral("99");
}

// Protest code and days: protest first, else negativation three or more
// days past due; excluding a negativation always says "9".
QString ProtestoEDias(const TKitTitulo& Titulo, const QString& Movimento) {
    const TDateTime vencimento = Titulo.Vencimento();
    QString codigo = QStringLiteral("3");
    QString dias = QStringLiteral("00");
    if (Titulo.DataProtesto() > TDateTime() && Titulo.DataProtesto() > vencimento && Titulo.TipoDiasProtesto() == diUteis) {
        // Business days (FEBRABAN's "2"), as the slip counts them.
        codigo = QStringLiteral("2");
        dias = CnabNumero(Titulo.DiasDeProtesto(), 2, "Dias para Protesto");
    } else if (Titulo.DataProtesto() > TDateTime() && Titulo.DataProtesto() > vencimento) {
        codigo = QStringLiteral("1");
        dias = CnabNumero(DiasEntre(vencimento, Titulo.DataProtesto()), 2, "Dias para Protesto");
    } else if (Titulo.DataNegativacao() > TDateTime() && Titulo.DataNegativacao() >= vencimento + 3) {
        codigo = QStringLiteral("8");
        dias = CnabNumero(DiasEntre(vencimento, Titulo.DataNegativacao()), 2, "Dias para Negativação");
    }
    if (Movimento == u"75" || Movimento == u"76")
        codigo = QStringLiteral("9");
    return codigo + dias;
}

QString CodigoEmissao(TKitResponEmissao Respon) {
    switch (Respon) {
    case tbBancoEmite: return QStringLiteral("11");
    case tbBancoReemite: return QStringLiteral("41");
    case tbBancoNaoReemite: return QStringLiteral("52");
    // Pre-printed slips are filled in by the assignor.
    default: return QStringLiteral("22");
    }
}

QString Cabecalho(const QString& Segmento, int Registro, const QString& Movimento) {
    return QStringLiteral("74800013") + CnabRegistroLote(Registro) + Segmento + u' ' + Movimento;
}

// The title's place in the component's list; 0 for one outside it.
int Posicao(TKitBoleto& Boleto, const TKitTitulo& Titulo) {
    TListadeBoletos& lista = Boleto.ListadeBoletos();
    for (int i = 0; i < lista.Count(); ++i)
        if (&lista[i] == &Titulo)
            return i;
    return 0;
}

// ---- Return reading --------------------------------------------------------------

namespace rt = KitBancoSicrediRetorno;

// The lengths, trailers, sequence and amounts as every reader checks them,
// then the movement code of this bank.
void ConferirRetorno(const QStringList& Linhas) {
    KitCnabLeitura::ConferirRetorno240(Linhas, QStringLiteral("um retorno CNAB 240 do Sicredi"));
    KitCnabLeitura::ConferirDatas(Linhas, KitCnabLeitura::Datas240, QStringLiteral("um retorno CNAB 240 do Sicredi"));
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i)
        if (Copy(Linhas.at(i), 14, 1) == u"T")
            rt::Numero(Linhas.at(i), int(i) + 1, KitCnabLeitura::SegmentoT240::Movimento.Posicao,
                       KitCnabLeitura::SegmentoT240::Movimento.Tamanho);
}

void LerSegmentoT(TKitBancoSicredi& Banco, const QString& Linha, TKitTitulo& T) {
    namespace R = KitCnabLeitura::SegmentoT240;
    const auto texto = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
        return Copy(Linha, Campo.Posicao, Campo.Tamanho);
    };
    const auto valor = [&](const KitCnabLeitura::TCampoRetorno& Campo) {
        return KitCnabLeitura::Valor(Linha, Campo.Posicao, Campo.Tamanho);
    };
    const TKitBoleto& boleto = *Banco.KitBanco()->KitBoleto();
    T.OcorrenciaOriginal.Tipo = Banco.CodigoOcorrenciaToTipo(StrToIntDef(Trim(texto(R::Movimento)), 0));
    // The own number's size depends on the wallet.
    T.SetCarteira(texto(R::Carteira));
    // Read as long as the wallet's own number: 8 unless the whole is asked.
    T.SetNossoNumero(
        Trim(texto(R::NossoNumero).left(boleto.LerNossoNumeroCompleto ? Banco.TamanhoMaximoNossoNum : 8)));
    T.NumeroDocumento = Trim(texto(R::NumeroDocumento));
    T.SetVencimento(KitCnabLeitura::Data(Linha, R::Vencimento.Posicao, QStringLiteral("DDMMYYYY")));
    T.SetValorDocumento(valor(R::ValorTitulo));
    T.SeuNumero = Trim(texto(R::SeuNumero));
    const QString pessoa = texto(R::TipoInscricao);
    TKitSacado& sacado = T.Sacado;
    sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
    // A CPF takes the last 11 positions of the number, a CNPJ the last 14.
    const QString inscricao = texto(R::Inscricao);
    sacado.CNPJCPF = sacado.Pessoa == pFisica     ? inscricao.right(11)
                   : sacado.Pessoa == pJuridica ? inscricao.right(14)
                                                : inscricao;
    sacado.NomeSacado = Trim(texto(R::NomePagador));
    T.ValorDespesaCobranca = valor(R::Tarifa);
    const QString motivos = texto(R::Motivos);
    for (qsizetype i = 0; i < R::Motivos.Tamanho; i += 2) {
        const QString motivo = motivos.mid(i, 2);
        if (Trim(motivo).isEmpty())
            continue;
        T.MotivoRejeicaoComando.append(motivo);
        T.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(T.OcorrenciaOriginal.Tipo, motivo));
    }
}

void LerSegmentoU(const QString& Linha, TKitTitulo& T) {
    KitCnabLeitura::LerValoresSegmentoU(Linha, T);
    T.DataOcorrencia = KitCnabLeitura::Data(Linha, 138, QStringLiteral("DDMMYYYY"));
    T.DataCredito = Trim(Copy(Linha, 146, 2)).isEmpty() ? T.DataOcorrencia
                                                        : KitCnabLeitura::Data(Linha, 146, QStringLiteral("DDMMYYYY"));
}

void LerSegmentoY(const QString& Linha, TKitTitulo& T) {
    const QString localizacao = Trim(Copy(Linha, 82, 77));
    const QString txId = Trim(Copy(Linha, 159, 35));
    if (!localizacao.isEmpty() && !txId.isEmpty())
        T.QrCode().GerarQRCodeDinamico(localizacao, txId, T);
}

} // namespace KitBancoSicrediCnab240_impl

namespace sicredi240 = KitBancoSicrediCnab240_impl;

QString TKitBancoSicredi::GerarRegistroHeader240(int NumeroRemessa) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const QString inscricao = sicredi240::TipoInscricao(cedente.TipoInscricao());
    const QString digitoAgenciaConta = PadRight(cedente.DigitoVerificadorAgenciaConta, 1);
    const TDateTime agora = Now();
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", 748), Zeros(4, 4, "Lote"), Inteiro(8, 1, "Registro", 0), Brancos(9, 9),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Inscrição", cedente.CNPJCPF()),
         Brancos(33, 20, "Convênio"), Digitos(53, 5, "Agência", cedente.Agencia()), Brancos(58, 1, "Dígito da Agência"),
         Digitos(59, 12, "Conta", cedente.Conta()), Fixo(71, 1, "Dígito da Conta", PadRight(cedente.ContaDigito, 1, u'0')),
         Fixo(72, 1, "Dígito da Agência/Conta", digitoAgenciaConta), Texto(73, 30, "Nome da Empresa", cedente.Nome),
         Texto(103, 30, "Nome do Banco", QStringLiteral("SICREDI")), Brancos(133, 10),
         Inteiro(143, 1, "Código Remessa", 1), Data(144, 8, "Data de Geração", agora),
         Fixo(152, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), agora)),
         Inteiro(158, 6, "Seqüência (NSA)", NumeroRemessa), Inteiro(164, 3, "Versão do Layout", LayoutVersaoArquivo),
         Inteiro(167, 5, "Densidade", 1600), Brancos(172, 69)});
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Inteiro(1, 3, "Banco", 748), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 1),
         Fixo(9, 1, "Operação", QStringLiteral("R")), Inteiro(10, 2, "Serviço", 1), Brancos(12, 2),
         Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Inscrição", cedente.CNPJCPF()),
         Brancos(34, 20, "Convênio"), Digitos(54, 5, "Agência", cedente.Agencia()), Brancos(59, 1, "Dígito da Agência"),
         Digitos(60, 12, "Conta", cedente.Conta()), Fixo(72, 1, "Dígito da Conta", PadRight(cedente.ContaDigito, 1)),
         Fixo(73, 1, "Dígito da Agência/Conta", digitoAgenciaConta), Texto(74, 30, "Nome da Empresa", cedente.Nome),
         Brancos(104, 80, "Mensagens"), Inteiro(184, 8, "Número Remessa", NumeroRemessa),
         Data(192, 8, "Data de Gravação", agora), Zeros(200, 8, "Data do Crédito"), Brancos(208, 33)});
    return UpperCase(arquivo + QStringLiteral("\r\n") + lote);
}

QString TKitBancoSicredi::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const bool comPix = !cedente.PIX.Chave.isEmpty();
    const int segmentos = comPix ? 4 : 3;
    Remessa().QtdRegistrosLote = segmentos;
    const int primeiro = sicredi240::Posicao(*KitBanco()->KitBoleto(), Titulo) * segmentos;

    const QString aceite = Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N");
    const QString movimento = sicredi240::CodigoMovimento(Titulo.OcorrenciaOriginal.Tipo);
    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString tipoAvalista = avalista.Pessoa == pFisica     ? QStringLiteral("1")
                               : avalista.Pessoa == pJuridica ? QStringLiteral("2")
                                                              : QStringLiteral("0");
    const QString endereco = PadRight(
        Trim(sacado.Logradouro + (sacado.Numero.isEmpty() ? QString() : QStringLiteral(", ") + sacado.Numero)), 40);

    using namespace KitCnabRegistro;
    const QString codigoDesconto = CodigoDescontoFebraban(Titulo.TipoDesconto, Titulo.ValorDesconto, Titulo.DataDesconto);
    const QString p = MontarSegmento240(
        QStringLiteral("Segmento P"), sicredi240::Cabecalho(QStringLiteral("P"), primeiro + 1, movimento),
        {Digitos(18, 5, "Agência", cedente.Agencia()), Brancos(23, 1, "Dígito da Agência"),
         Digitos(24, 12, "Conta", cedente.Conta()), Fixo(36, 1, "Dígito da Conta", PadRight(cedente.ContaDigito, 1)),
         Brancos(37, 1, "Dígito da Agência/Conta"),
         Fixo(38, 20, "Nosso Número", PadRight(DigitosNossoNumero(Titulo), 20, u'0')), Inteiro(58, 1, "Carteira", 1),
         Inteiro(59, 1, "Cadastramento", 1), Fixo(60, 1, "Tipo de Documento", PadRight(TipoDocumentoCedenteToCodigo(), 1)),
         Fixo(61, 2, "Emissão e Distribuição", sicredi240::CodigoEmissao(cedente.ResponEmissao)),
         Codigo(63, 15, "Número do Documento", Titulo.NumeroDocumento), Data(78, 8, "Vencimento", Titulo.Vencimento()),
         Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()), Zeros(101, 5, "Agência Cobradora"),
         Brancos(106, 1, "Dígito da Agência Cobradora"), Fixo(107, 2, "Espécie", sicredi240::CodigoEspecie(Titulo.EspecieDoc)),
         Fixo(109, 1, "Aceite", aceite), Data(110, 8, "Data de Emissão", Titulo.DataDocumento),
         Fixo(118, 1, "Código do Juros", PadRight(CodigoMoraJuros(Titulo), 1)),
         Data(119, 8, "Data do Juros", Titulo.DataMoraJuros > TDateTime() ? Titulo.DataMoraJuros : TDateTime()),
         CampoMoraJuros(127, 15, "Juros", Titulo, JurosEmTaxa(Titulo, CodigoMoraJuros(Titulo))),
         Fixo(142, 1, "Código do Desconto", PadRight(codigoDesconto, 1)),
         codigoDesconto == u"1" || codigoDesconto == u"2" ? Data(143, 8, "Data do Desconto", Titulo.DataDesconto)
                                                          : Zeros(143, 8, "Data do Desconto"),
         Valor(151, 15, "Desconto", Titulo.ValorDesconto), Valor(166, 15, "IOF", Titulo.ValorIOF),
         Valor(181, 15, "Abatimento", Titulo.ValorAbatimento), Codigo(196, 25, "Uso da Empresa", Titulo.SeuNumero),
         Fixo(221, 3, "Código e Prazo para Protesto", sicredi240::ProtestoEDias(Titulo, movimento)),
         Inteiro(224, 1, "Código para Baixa", 1), Zeros(225, 3, "Prazo para Baixa"), Inteiro(228, 2, "Código da Moeda", 9),
         Zeros(230, 10, "Contrato"), Brancos(240, 1)});
    // Sicredi CNAB 240 (FEBRABAN), segment Q: an absent inscription is zeros.
    const QString q = MontarSegmento240(
        QStringLiteral("Segmento Q"), sicredi240::Cabecalho(QStringLiteral("Q"), primeiro + 2, movimento),
        {Digitos(18, 1, "Tipo de Inscrição", sicredi240::TipoInscricao(sacado.Pessoa)),
         Digitos(19, 15, "Inscrição", sacado.CNPJCPF), Texto(34, 40, "Nome", sicredi240::SemAcentos(sacado.NomeSacado)),
         Texto(74, 40, "Endereço", endereco), Texto(114, 15, "Bairro", sicredi240::SemAcentos(sacado.Bairro)),
         Digitos(129, 8, "CEP", sacado.CEP), Texto(137, 15, "Cidade", sicredi240::SemAcentos(sacado.Cidade)),
         Texto(152, 2, "UF", PadLeft(sacado.UF, 2, u' ')), Digitos(154, 1, "Tipo de Inscrição do Avalista", tipoAvalista),
         Digitos(155, 15, "Inscrição do Avalista", avalista.CNPJCPF),
         Texto(170, 40, "Nome do Avalista", sicredi240::SemAcentos(avalista.NomeAvalista)),
         Zeros(210, 3, "Banco Correspondente"), Brancos(213, 28)});
    // The second and third discounts carry their date only with a value.
    const auto dataDesconto = [](Currency Valor, TDateTime Data) { return Valor != Currency() ? Data : TDateTime(); };
    const QString r = MontarSegmento240(
        QStringLiteral("Segmento R"), sicredi240::Cabecalho(QStringLiteral("R"), primeiro + 3, movimento),
        {Fixo(18, 1, "Código do Desconto 2", PadRight(TipoDescontoToCodigo(Titulo.TipoDesconto2), 1)),
         Data(19, 8, "Data do Desconto 2", dataDesconto(Titulo.ValorDesconto2, Titulo.DataDesconto2)),
         Valor(27, 15, "Desconto 2", Titulo.ValorDesconto2),
         Fixo(42, 1, "Código do Desconto 3", PadRight(TipoDescontoToCodigo(Titulo.TipoDesconto3), 1)),
         Data(43, 8, "Data do Desconto 3", dataDesconto(Titulo.ValorDesconto3, Titulo.DataDesconto3)),
         Valor(51, 15, "Desconto 3", Titulo.ValorDesconto3), Fixo(66, 1, "Código da Multa", CodigoMulta(Titulo)),
         Data(67, 8, "Data da Multa", Titulo.DataMulta > TDateTime() ? Titulo.DataMulta : TDateTime()),
         // A fixed fine is money, kept in PercentualMulta; otherwise the rate.
         Titulo.MultaValorFixo ? Valor(75, 15, "Multa", Currency(Titulo.PercentualMulta))
                               : Taxa(75, 15, "Multa", Titulo.PercentualMulta > 0 ? Titulo.PercentualMulta : 0),
         Brancos(90, 110, "Informação e Mensagens"), Zeros(200, 8, "Código de Ocorrência do Pagador"),
         Zeros(208, 3, "Banco do Débito"), Zeros(211, 5, "Agência do Débito"), Zeros(216, 1, "Dígito da Agência do Débito"),
         Zeros(217, 12, "Conta do Débito"), Brancos(229, 2, "Dígitos da Conta do Débito"),
         Zeros(231, 1, "Aviso para Débito Automático"), Brancos(232, 9)});
    const QString texto = UpperCase(p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r);
    if (!comPix)
        return texto;
    // The key and the transaction id are case-sensitive, and a cut one
    // names another key: refused when longer than its field.
    const QString y = MontarSegmento240(
        QStringLiteral("Segmento Y"), QStringLiteral("74800013") + CnabRegistroLote(primeiro + 4) + QStringLiteral("Y 01"),
        {Fixo(18, 2, "Identificação do Registro Opcional", QStringLiteral("04")), Brancos(20, 62),
         Codigo(82, 77, "Chave Pix", cedente.PIX.Chave), Codigo(159, 35, "TxId", Titulo.QrCode().TxId),
         Brancos(194, 47)});
    return texto + QStringLiteral("\r\n") + y;
}

QString TKitBancoSicredi::GerarRegistroTrailler240(const QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const int registros = (int(Linhas.size()) - 1) * Remessa().QtdRegistrosLote;
    const QString lote = MontarRegistro(
        QStringLiteral("Trailer de Lote"), 240,
        {Inteiro(1, 3, "Banco", 748), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 5), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Registros", registros + 2), Zeros(24, 92, "Totais por Carteira"),
         Brancos(116, 125)});
    const QString arquivo = MontarRegistro(
        QStringLiteral("Trailer de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", 748), Inteiro(4, 4, "Lote", 9999), Inteiro(8, 1, "Registro", 9), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Lotes", 1), Inteiro(24, 6, "Quantidade de Registros", registros + 4),
         Zeros(30, 6, "Quantidade de Contas para Conciliação"), Brancos(36, 205)});
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TKitBancoSicredi::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 1, 3), -1) != 748)
        throw Exception(u'"' + boleto.NomeArqRetorno + QStringLiteral("\" não é um arquivo de retorno do(a) ")
                        + UpperCase(Nome));
    sicredi240::ConferirRetorno(Linhas);

    TKitCedente& cedente = Cedente();
    const QString nome = Trim(Copy(header, 73, 30));
    if (boleto.LeCedenteRetorno)
        cedente.SetTipoInscricao(Copy(header, 18, 1) == u"1" ? pFisica : pJuridica);
    const QString cnpjcpf = cedente.TipoInscricao() == pJuridica ? Copy(header, 19, 14) : Copy(header, 22, 11);
    const QString codigo = Copy(header, 33, 5);
    const QString agencia = Copy(header, 54, 4);
    const QString agenciaDigito = Copy(header, 58, 1);
    const QString conta = Copy(header, 59, 12);
    const QString contaDigito = Copy(header, 71, 1);
    ValidarCedenteRetorno(agencia, codigo, QString(), true);

    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    boleto.DataArquivo = KitCnabLeitura::Data(header, 144, QStringLiteral("DDMMYYYY"));
    const QString lote = Linhas.value(1);
    const QString credito = Copy(lote, 200, 2);
    if (credito != u"00" && !Trim(credito).isEmpty())
        boleto.DataCreditoLanc = KitCnabLeitura::Data(lote, 200, QStringLiteral("DDMMYYYY"));

    cedente.Nome = nome;
    if (cnpjcpf.left(10) != QString(10, u'0')) {
        try {
            cedente.SetCNPJCPF(cnpjcpf);
        } catch (const uAppCore::EValidationError&) {
            // A file with a bad number still names its assignor; keep ours.
        }
    }
    cedente.CodigoCedente = codigo;
    cedente.SetAgencia(agencia);
    cedente.SetConta(conta);
    cedente.AgenciaDigito = SomenteNumeros(agenciaDigito);
    cedente.ContaDigito = contaDigito;
    cedente.SetTipoInscricao(pJuridica);

    boleto.ListadeBoletos().Clear();
    // The readers' own-number maximum while they run, the bank's 5 after.
    const TKitTamanhoNossoNumLeitura maximo(*this, 9, 5);
    const qsizetype ultima = Linhas.size() - 1;
    for (qsizetype i = 1; i < ultima; ++i) {
        if (Copy(Linhas.at(i), 14, 1) != u"T")
            continue;
        TKitTitulo& titulo = boleto.CriarTituloNaLista(int(i) + 1);
        sicredi240::LerSegmentoT(*this, Linhas.at(i), titulo);
        if (i + 1 < ultima)
            sicredi240::LerSegmentoU(Linhas.at(++i), titulo);
        if (i + 1 < ultima && Copy(Linhas.at(i + 1), 14, 1) == u"Y")
            sicredi240::LerSegmentoY(Linhas.at(++i), titulo);
    }
}
