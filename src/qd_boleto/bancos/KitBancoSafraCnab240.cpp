// Safra's CNAB 240 remittance (one batch: P, Q, R) and return reader (T, U).
#include "KitBancoSafra.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

namespace KitBancoSafraCnab240_impl {

using T = TKitTipoOcorrencia;

constexpr KitBoletoOcorrencias::TMovimentoRemessa Movimentos240[] = {
    {2, T::RemessaBaixar},           {4, T::RemessaConcederAbatimento}, {5, T::RemessaCancelarAbatimento},
    {10, T::RemessaConcederDesconto}, {11, T::RemessaCancelarDesconto},  {6, T::RemessaAlterarVencimento},
    {9, T::RemessaProtestar},        {18, T::RemessaCancelarInstrucaoProtesto},
    {8, T::RemessaAlterarNumeroControle}, {7, T::RemessaAlterarControleParticipante},
    {98, T::RemessaNaoProtestar},    {31, T::RemessaAlterarOutrosDados},
};

QString Especie(const QString& EspecieDoc) {
    static const char* const siglas[][2] = {{"DM", "02"}, {"DS", "04"}, {"NP", "12"}, {"NR", "13"},
                                            {"RC", "17"}, {"AP", "20"}, {"CH", "97"}, {"ND", "98"}};
    const QString e = Trim(EspecieDoc);
    for (const auto& s : siglas) {
        if (e == QLatin1String(s[0]))
            return QString::fromLatin1(s[1]);
        if (e == QLatin1String(s[1]))
            return e;
    }
    throw EKitBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
}

// The collection kind's slot in the batch trailer and its code in segment P;
// -1 for a kind the trailer has no place for.
int Carteira(TKitCaracTitulo Carac) {
    switch (Carac) {
    case tcSimples: return 0;
    case tcVinculada: return 1;
    case tcCaucionada: return 2;
    case tcDescontada: return 3;
    default: return -1;
    }
}

const char* const CodigosCarteira = "1534";

// The branch as Safra's headers want it: left-aligned, zeros on the right.
QString Agencia(const QString& Agencia) {
    return PadRight(Trim(Agencia), 5, u'0');
}

} // namespace KitBancoSafraCnab240_impl

namespace safra240 = KitBancoSafraCnab240_impl;

QString TKitBancoSafra::MontarMensagensSegmentoR(const TKitTitulo& Titulo) {
    const QStringList& m = Titulo.Mensagem;
    if (m.isEmpty())
        return QString(80, u' ');
    return PadRight(m.at(0), 40) + PadRight(m.value(1), 40);
}

QString TKitBancoSafra::GerarRegistroHeader240(int NumeroRemessa) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Remessa().NumeroRemessa = NumeroRemessa;
    const TDateTime agora = Now();
    const TDateTime credito = KitBanco()->KitBoleto()->DataCreditoLanc;
    const QString inscricao = cedente.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", Numero), Zeros(4, 4, "Lote"), Inteiro(8, 1, "Registro", 0), Brancos(9, 9),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Inscrição", cedente.CNPJCPF()), Brancos(33, 20),
         Codigo(53, 5, "Agência", safra240::Agencia(cedente.Agencia())), Brancos(58, 1),
         Digitos(59, 12, "Conta", cedente.Conta()), Fixo(71, 1, "Dígito da Conta", PadLeft(cedente.ContaDigito, 1, u' ')),
         Brancos(72, 1), Texto(73, 30, "Nome da Empresa", cedente.Nome),
         Texto(103, 30, "Nome do Banco", QStringLiteral("BANCO SAFRA S/A")), Brancos(133, 10),
         Inteiro(143, 1, "Código Remessa", 1), Data(144, 8, "Data de Geração", agora),
         Fixo(152, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), agora)),
         Inteiro(158, 6, "Número Sequencial do Arquivo", NumeroRemessa),
         Inteiro(164, 3, "Versão do Layout do Arquivo", LayoutVersaoArquivo),
         Fixo(167, 5, "Densidade", QStringLiteral("01600")), Brancos(172, 69)});
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Inteiro(1, 3, "Banco", Numero), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 1),
         Fixo(9, 1, "Operação", QStringLiteral("R")), Inteiro(10, 2, "Serviço", 1), Brancos(12, 2),
         Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Inscrição", cedente.CNPJCPF()), Brancos(34, 20),
         Codigo(54, 5, "Agência", safra240::Agencia(cedente.Agencia())), Brancos(59, 1),
         Digitos(60, 12, "Conta", cedente.Conta()), Fixo(72, 1, "Dígito da Conta", PadLeft(cedente.ContaDigito, 1, u' ')),
         Brancos(73, 1), Texto(74, 30, "Nome da Empresa", cedente.Nome), Brancos(104, 40, "Mensagem 1"),
         Brancos(144, 40, "Mensagem 2"), Inteiro(184, 8, "Número Remessa", NumeroRemessa),
         Data(192, 8, "Data de Gravação", agora), Data(200, 8, "Data do Crédito", credito), Brancos(208, 33)});
    return UpperCase(arquivo + QStringLiteral("\r\n") + lote);
}

QString TKitBancoSafra::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const auto* achado = KitBoletoOcorrencias::Procurar(safra240::Movimentos240, &KitBoletoOcorrencias::TMovimentoRemessa::Tipo,
                                                        Titulo.OcorrenciaOriginal.Tipo);
    const QString movimento = CnabNumero(achado ? achado->Codigo : 1, 2, "Código de Movimento");
    const QString especie = safra240::Especie(Titulo.EspecieDoc);
    const int carteira = safra240::Carteira(cedente.CaracTitulo);
    // The protest code and days, worked out without changing the title.
    QString protesto = QStringLiteral("3"), diasProtesto = QStringLiteral("00");
    if (Titulo.DataProtesto() != TDateTime() && Titulo.DiasDeProtesto() > 0) {
        protesto = Trim(Titulo.Instrucao1);
        if (protesto.isEmpty() || !QStringLiteral("124589").contains(protesto) || protesto.size() != 1)
            protesto = Titulo.TipoDiasProtesto() == diCorridos ? QStringLiteral("1") : QStringLiteral("2");
        diasProtesto = PadLeft(IntToStr(Titulo.DiasDeProtesto()), 2);
    }
    const bool comJuros = Titulo.TemMoraJuros();
    const QString codigoJuros = comJuros ? CodigoMoraJuros(Titulo) : QStringLiteral("3");
    const bool versao60 = LayoutVersaoLote == 60;
    const QString posicao61 = versao60 ? (cedente.ResponEmissao == tbBancoEmite ? QStringLiteral("1") : QStringLiteral("2"))
                                       : QString(QLatin1Char(carteira >= 0 ? safra240::CodigosCarteira[carteira] : '1'));
    const QString posicao62 = versao60 && cedente.IdentDistribuicao == tbBancoDistribui ? QStringLiteral("1")
                                                                                        : QStringLiteral("2");
    // Safra takes a discount until a date only, as a value or a percentage.
    QString desconto = CodigoDescontoFebraban(Titulo.TipoDesconto, Titulo.ValorDesconto, Titulo.DataDesconto);
    if (desconto != u"1" && desconto != u"2") desconto = QStringLiteral("0");
    const int diasBaixa = Titulo.DataBaixa != TDateTime() ? qAbs(DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa)) : 0;
    const bool entrada = movimento == u"01";

    TKitRemessaLote& remessa = Remessa();
    int sequencia = remessa.QtdRegistrosLote;
    const auto inicio = [&](QChar Segmento) {
        return QStringLiteral("42200013") + CnabRegistroLote(++sequencia) + Segmento + u' ' + movimento;
    };
    QStringList segmentos;
    segmentos << MontarSegmento240(
        QStringLiteral("Segmento P"), inicio(u'P'),
        {Codigo(18, 5, "Agência", safra240::Agencia(cedente.Agencia())),
         Fixo(23, 1, "Dígito da Agência", PadLeft(cedente.AgenciaDigito, 1, u' ')), Digitos(24, 12, "Conta", cedente.Conta()),
         Fixo(36, 1, "Dígito da Conta", PadLeft(cedente.ContaDigito, 1, u' ')), Brancos(37, 1),
         Codigo(38, 20, "Nosso Número", Titulo.NossoNumero()), Fixo(58, 1, "Carteira", PadLeft(Titulo.Carteira(), 1, u' ')),
         Fixo(59, 1, "Forma de Cadastramento", cedente.TipoCarteira == tctRegistrada ? QStringLiteral("1") : QStringLiteral("2")),
         Fixo(60, 1, "Tipo de Documento", cedente.TipoDocumento == 2 ? QStringLiteral("2") : QStringLiteral("1")),
         Fixo(61, 1, "Emissão ou Tipo de Cobrança", posicao61), Fixo(62, 1, "Distribuição", posicao62),
         Codigo(63, 15, "Número do Documento", Titulo.NumeroDocumento.isEmpty() ? Titulo.NossoNumero() : Titulo.NumeroDocumento),
         Data(78, 8, "Vencimento", Titulo.Vencimento()), Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()),
         Codigo(101, 5, "Agência Cobradora", safra240::Agencia(cedente.Agencia())), Brancos(106, 1),
         Fixo(107, 2, "Espécie", especie), Fixo(109, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(110, 8, "Data de Emissão", Titulo.DataDocumento), Fixo(118, 1, "Código dos Juros", codigoJuros),
         Data(119, 8, "Data dos Juros", comJuros ? Titulo.DataMoraJuros : TDateTime()),
         comJuros ? CampoMoraJuros(127, 15, "Juros de Mora", Titulo, JurosEmTaxa(Titulo, codigoJuros),
                                  codigoJuros == u"2" ? CasasDecimaisMoraJuros : 2)
                  : Zeros(127, 15, "Juros de Mora"),
         Fixo(142, 1, "Código do Desconto", desconto),
         Data(143, 8, "Data do Desconto", desconto != u"0" ? Titulo.DataDesconto : TDateTime()),
         Valor(151, 15, "Valor do Desconto", desconto != u"0" ? Titulo.ValorDesconto : Currency()), Valor(166, 15, "Valor do IOF", Titulo.ValorIOF),
         Valor(181, 15, "Valor do Abatimento", Titulo.ValorAbatimento), Codigo(196, 25, "Seu Número", Titulo.SeuNumero),
         Fixo(221, 1, "Código de Protesto", protesto), Digitos(222, 2, "Dias de Protesto", diasProtesto),
         Fixo(224, 1, "Código de Baixa", PadLeft(Trim(Titulo.Instrucao2), 1, u' ')),
         Inteiro(225, 3, "Dias para Baixa", diasBaixa), Fixo(228, 2, "Moeda", QStringLiteral("09")),
         Zeros(230, 10, "Número do Contrato"), Brancos(240, 1)});
    if (entrada) {
        const QString avalistaTipo = Trim(avalista.CNPJCPF).isEmpty() ? QStringLiteral("0")
                                   : avalista.Pessoa == pFisica ? QStringLiteral("1")
                                   : avalista.Pessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("9");
        const QString cep = SomenteNumeros(sacado.CEP);
        segmentos << MontarSegmento240(
            QStringLiteral("Segmento Q"), inicio(u'Q'),
            {Fixo(18, 1, "Tipo de Inscrição do Pagador",
                  sacado.Pessoa == pFisica ? QStringLiteral("1") : sacado.Pessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("9")),
             Digitos(19, 15, "Inscrição do Pagador", sacado.CNPJCPF), Texto(34, 40, "Nome do Pagador", Trim(sacado.NomeSacado)),
             Texto(74, 40, "Endereço", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
             Texto(114, 15, "Bairro", Trim(sacado.Bairro)), Digitos(129, 5, "CEP", cep.left(5)),
             Digitos(134, 3, "Sufixo do CEP", cep.mid(5, 3)), Texto(137, 15, "Cidade", Trim(sacado.Cidade)),
             Texto(152, 2, "UF", sacado.UF), Fixo(154, 1, "Tipo de Inscrição do Avalista", avalistaTipo),
             Digitos(155, 15, "Inscrição do Avalista", avalista.CNPJCPF), Texto(170, 40, "Nome do Avalista", avalista.NomeAvalista),
             Inteiro(210, 3, "Banco Correspondente", Numero), Codigo(213, 20, "Nosso Número no Correspondente", Titulo.NossoNumero()),
             Brancos(233, 8)});
        const bool comMulta = Titulo.PercentualMulta > 0;
        segmentos << MontarSegmento240(
            QStringLiteral("Segmento R"), inicio(u'R'),
            {Zeros(18, 1, "Código do Desconto 2"), Zeros(19, 8, "Data do Desconto 2"), Zeros(27, 15, "Desconto 2"),
             Zeros(42, 1, "Código do Desconto 3"), Zeros(43, 8, "Data do Desconto 3"), Zeros(51, 15, "Desconto 3"),
             Fixo(66, 1, "Código da Multa", comMulta ? (Titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2")) : QStringLiteral("0")),
             Data(67, 8, "Data da Multa", comMulta ? Titulo.DataMulta : TDateTime()),
             Taxa(75, 15, "Multa", comMulta ? Titulo.PercentualMulta : 0), Brancos(90, 10),
             Texto(100, 80, "Mensagens", MontarMensagensSegmentoR(Titulo)), Brancos(180, 61)});
    }
    // Counted once every segment was built: a refused title adds nothing.
    remessa.QtdRegistrosLote = sequencia;
    if (carteira >= 0) {
        ++remessa.QtdTitulosCarteira[carteira];
        remessa.ValorCarteira[carteira] = remessa.ValorCarteira[carteira] + Titulo.ValorDocumento();
    }
    return segmentos.join(QStringLiteral("\r\n"));
}

QString TKitBancoSafra::GerarRegistroTrailler240(const QStringList&) {
    using namespace KitCnabRegistro;
    const TKitRemessaLote& r = Remessa();
    const QString lote = MontarRegistro(
        QStringLiteral("Trailer de Lote"), 240,
        {Inteiro(1, 3, "Banco", Numero), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 5), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Registros", r.QtdRegistrosLote + 2),
         Inteiro(24, 6, "Títulos em Cobrança Simples", r.QtdTitulosCarteira[0]),
         Valor(30, 17, "Valor em Cobrança Simples", r.ValorCarteira[0]),
         Inteiro(47, 6, "Títulos em Cobrança Vinculada", r.QtdTitulosCarteira[1]),
         Valor(53, 17, "Valor em Cobrança Vinculada", r.ValorCarteira[1]),
         Inteiro(70, 6, "Títulos em Cobrança Caucionada", r.QtdTitulosCarteira[2]),
         Valor(76, 17, "Valor em Cobrança Caucionada", r.ValorCarteira[2]),
         Inteiro(93, 6, "Títulos em Cobrança Descontada", r.QtdTitulosCarteira[3]),
         Valor(99, 17, "Valor em Cobrança Descontada", r.ValorCarteira[3]), Brancos(116, 125)});
    const QString arquivo = MontarRegistro(
        QStringLiteral("Trailer de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", Numero), Inteiro(4, 4, "Lote", 9999), Inteiro(8, 1, "Registro", 9), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Lotes", 1), Inteiro(24, 6, "Quantidade de Registros", r.QtdRegistrosLote + 4),
         Zeros(30, 6, "Contas para Conciliação"), Brancos(36, 205)});
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TKitBancoSafra::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    const QString arquivo = ConferirArquivoRetorno240(Linhas);
    const QString cnpj = SomenteNumeros(Copy(header, 19, 14));
    ValidarCedenteRetorno(QString(), QString(), cnpj, false);
    boleto.DataArquivo = KitCnabLeitura::Data(header, 144, QStringLiteral("DDMMYYYY"));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    if (boleto.LeCedenteRetorno) {
        TKitCedente& cedente = Cedente();
        cedente.SetTipoInscricao(Copy(header, 18, 1) == u"1" ? pFisica : pJuridica);
        cedente.Nome = Trim(Copy(header, 73, 30));
        try {
            cedente.SetCNPJCPF(cnpj);
        } catch (const std::exception&) {
            // A file with a bad number still names its assignor; keep ours.
        }
        QString convenio = Trim(Copy(header, 33, 9));
        while (convenio.size() > 1 && convenio.startsWith(u'0'))
            convenio.remove(0, 1);
        cedente.Convenio = convenio;
        cedente.SetAgencia(Trim(Copy(header, 53, 5)));
        cedente.AgenciaDigito = Trim(Copy(header, 58, 1));
        cedente.SetConta(Trim(Copy(header, 59, 12)));
        cedente.ContaDigito = Trim(Copy(header, 71, 1));
    }

    boleto.ListadeBoletos().Clear();
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (Copy(linha, 8, 1) != u"3")
            continue;
        const QString segmento = Copy(linha, 14, 1);
        if (segmento == u"T") {
            titulo = &boleto.CriarTituloNaLista(int(i) + 1);
            TKitTitulo& t = *titulo;
            t.SeuNumero = Trim(Copy(linha, 106, 25));
            t.NumeroDocumento = Trim(Copy(linha, 59, 15));
            t.SetCarteira(Copy(linha, 58, 1));
            if (Copy(linha, 74, 8) != u"00000000")
                t.SetVencimento(KitCnabLeitura::Data(linha, 74, QStringLiteral("DDMMYYYY")));
            t.SetValorDocumento(KitCnabLeitura::Valor(linha, 82, 15));
            t.SetNossoNumero(Copy(linha, 38, TamanhoMaximoNossoNum));
            t.ValorDespesaCobranca = KitCnabLeitura::Valor(linha, 199, 15);
            t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(StrToIntDef(Copy(linha, 16, 2), 0));
            for (int posicao = 214; posicao <= 222; posicao += 2) {
                const QString motivo = Copy(linha, posicao, 2);
                if (Trim(motivo).isEmpty())
                    continue;
                t.MotivoRejeicaoComando.append(motivo);
                t.DescricaoMotivoRejeicaoComando.append(
                    CodigoMotivoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(motivo, 0)));
            }
            continue;
        }
        if (segmento != u"U" || !titulo)
            continue;   // a U before any T has no title to complete
        TKitTitulo& t = *titulo;
        KitCnabLeitura::LerValoresSegmentoU(linha, t);
        if (Copy(linha, 138, 8) != u"00000000")
            t.DataOcorrencia = KitCnabLeitura::Data(linha, 138, QStringLiteral("DDMMYYYY"));
        if (Copy(linha, 146, 8) != u"00000000")
            t.DataCredito = KitCnabLeitura::Data(linha, 146, QStringLiteral("DDMMYYYY"));
    }
}
