// Banrisul's CNAB 240 remittance (one batch: P, Q, R with a fine, Y-04 with a
// PIX key, Y-52 with an invoice) and return reader (T, U, Y).
#include "KitBancoBanrisul.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <Dinheiro.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

namespace KitBancoBanrisulCnab240_impl {

QString TipoInscricao(TKitPessoa Pessoa) {
    switch (Pessoa) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

// The payer's kind in segment Q; a payer with neither CPF nor CNPJ is "0".
QString TipoSacado(TKitPessoa Pessoa) {
    return Pessoa == pNenhum ? QStringLiteral("0") : TipoInscricao(Pessoa);
}

// The fine as the bank reads it, in cents: an amount, or a rate taken to one
// decimal (half up) and written with two; each cut from the decimal it is, so
// R$ 1,005 goes as 1,01 and not as its binary 100,4999… cents cut to 1,00.
qint64 ValorMulta(const TKitTitulo& Titulo) {
    const int casas = Titulo.MultaValorFixo ? 2 : 1;
    return AplicarTaxa(Currency(1), Titulo.PercentualMulta, TRegraDinheiro::MeioAcima, casas).Units() / 100;
}

} // namespace KitBancoBanrisulCnab240_impl

namespace banrisul240 = KitBancoBanrisulCnab240_impl;

QString TKitBanrisul::GerarRegistroHeader240(int NumeroRemessa) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const QString inscricao = banrisul240::TipoInscricao(cedente.TipoInscricao());
    const TDateTime agora = Now();
    const bool novo = LayoutNovo();
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Fixo(1, 8, "Banco, Lote e Registro", QStringLiteral("04100000")), Brancos(9, 9),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Inscrição", cedente.CNPJCPF()),
         Digitos(33, 13, "Convênio", cedente.Convenio), Brancos(46, 7), Zeros(53, 1, "Zero"),
         Digitos(54, 4, "Agência", cedente.Agencia()), Codigo(58, 1, "Dígito da Agência", cedente.AgenciaDigito),
         Digitos(59, 12, "Conta", cedente.Conta()), Codigo(71, 1, "Dígito da Conta", cedente.ContaDigito),
         Brancos(72, 1), Texto(73, 30, "Nome da Empresa", cedente.Nome),
         Texto(103, 30, "Nome do Banco", UpperCase(Nome)), Brancos(133, 10), Inteiro(143, 1, "Código Remessa", 1),
         Fixo(144, 14, "Data e Hora de Geração", FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), agora)),
         Inteiro(158, 6, "Número Sequencial do Arquivo", NumeroRemessa),
         Inteiro(164, 3, "Versão do Layout do Arquivo", LayoutVersaoArquivo), Zeros(167, 5, "Densidade"),
         Brancos(172, 69)});
    // The classic layout right-aligns the name in the batch header.
    const QString nome = novo ? cedente.Nome : PadLeft(cedente.Nome.left(30), 30, u' ');
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Fixo(1, 8, "Banco, Lote e Registro", QStringLiteral("04100011")), Fixo(9, 1, "Operação", QStringLiteral("R")),
         Fixo(10, 2, "Serviço", QStringLiteral("01")), Fixo(12, 2, "Forma de Lançamento", novo ? QStringLiteral("  ") : QStringLiteral("00")),
         Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Inscrição", cedente.CNPJCPF()),
         Digitos(34, 13, "Convênio", cedente.Convenio), Brancos(47, 7),
         Digitos(54, 5, "Agência", cedente.Agencia()), Codigo(59, 1, "Dígito da Agência", cedente.AgenciaDigito),
         Digitos(60, 12, "Conta", cedente.Conta()), Codigo(72, 1, "Dígito da Conta", cedente.ContaDigito),
         Brancos(73, 1), Texto(74, 30, "Nome da Empresa", nome), Brancos(104, 80),
         Inteiro(184, 8, "Número Remessa", NumeroRemessa), Data(192, 8, "Data de Gravação", agora),
         novo ? Brancos(200, 8) : Zeros(200, 8, "Data do Crédito"), Brancos(208, 33)});
    return arquivo + QStringLiteral("\r\n") + lote;
}

QString TKitBanrisul::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const bool novo = LayoutNovo();
    // Everything that can refuse the title is worked out before a segment
    // is counted: a refused title adds nothing to the batch.
    const QString movimento = CodigoMovimento240(Titulo.OcorrenciaOriginal.Tipo);

    QString protesto = QStringLiteral("000");
    if (novo && Titulo.CodigoNegativacao == 3) {
        protesto = QStringLiteral("300");
    } else if (Titulo.DataProtesto() != TDateTime() && Titulo.TipoDiasProtesto() == diUteis
               && Titulo.DataProtesto() > Titulo.Vencimento()) {
        // Business days (FEBRABAN's "2"), as the slip counts them.
        protesto = QStringLiteral("2") + PadLeft(IntToStr(Titulo.DiasDeProtesto()), 2);
    } else if (Titulo.DataProtesto() != TDateTime()) {
        const int dias = qMax(0, DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto()));
        protesto = (dias > 0 ? QStringLiteral("1") : QStringLiteral("0")) + PadLeft(IntToStr(dias), 2);
    }

    QString baixa = Trim(Titulo.Instrucao2);
    if (baixa.isEmpty()) {
        const bool depois = Titulo.DataBaixa != TDateTime() && Titulo.DataBaixa > Titulo.Vencimento();
        Titulo.Instrucao2 = depois ? QStringLiteral("1") : QStringLiteral(" ");
        baixa = Trim(Titulo.Instrucao2);
    } else if (baixa != u"0" && baixa != u"1" && baixa != u"2") {
        throw EKitBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    }
    const bool comBaixa = Titulo.DataBaixa != TDateTime();
    const int diasBaixa = comBaixa ? qMax(0, DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa)) : 0;

    QString codigoJuros = QStringLiteral("3");
    bool comJuros = false;
    if (!novo) {
        comJuros = Titulo.DataMoraJuros != TDateTime();
        codigoJuros = comJuros ? QStringLiteral("1") : QStringLiteral("0");
    } else if (Titulo.CaracTitulo != tcDescontada) {
        const QString mora = Trim(CodigoMoraJuros(Titulo));
        const int n = mora == u"1" ? 1 : mora == u"2" ? 2 : 3;
        comJuros = Titulo.TemMoraJuros() && n != 3;
        if (comJuros)
            codigoJuros = QString::number(n);
        if (comJuros && n == 2 && Titulo.TaxaMoraJuros > 99.99)
            throw EKitBoleto(QStringLiteral("Percentual ValorMoraJuros não pode ser maior que 99,99% !"));
    }

    QString carteira = QStringLiteral("1");
    QString contrato;
    switch (Titulo.CaracTitulo) {
    case tcSimples: contrato = QStringLiteral("805076"); break;
    case tcVinculada: carteira = QStringLiteral("2"); break;
    case tcCaucionada: carteira = QStringLiteral("3"); break;
    case tcDescontada: carteira = QStringLiteral("4"); contrato = QStringLiteral("603015"); break;
    default: break;
    }
    const bool comPix = !cedente.PIX.Chave.isEmpty();
    const QString distribuicao = !novo                                          ? QStringLiteral("0")
                               : comPix                                         ? QStringLiteral("P")
                               : cedente.IdentDistribuicao == tbClienteDistribui ? QStringLiteral("2")
                                                                                : QStringLiteral("1");
    const bool comDesconto = Titulo.ValorDesconto > Currency();
    const QString codigoDesconto = !comDesconto                         ? QStringLiteral("0")
                                 : Titulo.DataDesconto != TDateTime() ? QStringLiteral("1")
                                                                      : QStringLiteral("3");

    TKitRemessaLote& remessa = Remessa();
    int sequencia = remessa.QtdRegistrosLote;
    const auto inicio = [&](QChar Segmento) {
        return QStringLiteral("04100013") + CnabRegistroLote(++sequencia) + Segmento + u' ' + movimento;
    };
    QStringList segmentos;
    segmentos << MontarSegmento240(
        QStringLiteral("Segmento P"), inicio(u'P'),
        {Digitos(18, 5, "Agência", cedente.Agencia()), Codigo(23, 1, "Dígito da Agência", cedente.AgenciaDigito),
         Digitos(24, 12, "Conta", cedente.Conta()), Codigo(36, 1, "Dígito da Conta", cedente.ContaDigito),
         Brancos(37, 1), Digitos(38, 10, "Nosso Número", MontarCampoNossoNumero(Titulo)), Brancos(48, 10),
         Fixo(58, 1, "Código da Carteira", carteira), Fixo(59, 1, "Forma de Cadastramento", QStringLiteral("1")),
         Fixo(60, 1, "Tipo de Documento", novo ? QStringLiteral("1") : QStringLiteral("0")),
         Fixo(61, 1, "Emissão do Boleto", cedente.ResponEmissao == tbCliEmite ? QStringLiteral("2") : QStringLiteral("1")),
         Fixo(62, 1, "Distribuição do Boleto", distribuicao),
         Codigo(63, 15, "Número do Documento", Titulo.NumeroDocumento),
         Data(78, 8, "Data de Vencimento", Titulo.Vencimento()),
         Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()), Zeros(101, 5, "Agência Cobradora"),
         Fixo(106, 1, "Dígito da Agência Cobradora", QStringLiteral("0")),
         Fixo(107, 2, "Espécie do Título", QStringLiteral("02")),
         Fixo(109, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(110, 8, "Data de Emissão", Titulo.DataProcessamento), Fixo(118, 1, "Código dos Juros", codigoJuros),
         Data(119, 8, "Data dos Juros", comJuros ? Titulo.DataMoraJuros : TDateTime()),
         comJuros ? CampoMoraJuros(127, 15, "Juros de Mora", Titulo, JurosEmTaxa(Titulo, codigoJuros))
                  : Zeros(127, 15, "Juros de Mora"),
         Fixo(142, 1, "Código do Desconto", codigoDesconto),
         Data(143, 8, "Data do Desconto", comDesconto ? Titulo.DataDesconto : TDateTime()),
         Valor(151, 15, "Valor do Desconto", comDesconto ? Titulo.ValorDesconto : Currency()),
         Valor(166, 15, "Valor do IOF", Titulo.ValorIOF), Valor(181, 15, "Valor do Abatimento", Titulo.ValorAbatimento),
         Codigo(196, 25, "Identificação do Título na Empresa",
                Titulo.SeuNumero.isEmpty() ? Titulo.NumeroDocumento : Titulo.SeuNumero),
         Fixo(221, 3, "Protesto", protesto), Fixo(224, 1, "Código para Baixa", PadRight(baixa, 1)),
         comBaixa ? Inteiro(225, 3, "Dias para Baixa", diasBaixa) : Brancos(225, 3, "Dias para Baixa"),
         Fixo(228, 2, "Código da Moeda", QStringLiteral("09")),
         novo ? Digitos(230, 10, "Contrato", contrato) : Zeros(230, 10, "Contrato"),
         Fixo(240, 1, "Uso do Banco", novo ? QStringLiteral("1") : QStringLiteral(" "))});

    segmentos << MontarSegmento240(
        QStringLiteral("Segmento Q"), inicio(u'Q'),
        {Fixo(18, 1, "Tipo de Inscrição do Pagador", banrisul240::TipoSacado(sacado.Pessoa)),
         Digitos(19, 15, "Inscrição do Pagador", sacado.CNPJCPF), Texto(34, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(74, 40, "Endereço do Pagador", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
         Texto(114, 15, "Bairro", sacado.Bairro), Digitos(129, 8, "CEP", sacado.CEP),
         Texto(137, 15, "Cidade", sacado.Cidade), Codigo(152, 2, "UF", sacado.UF), Zeros(154, 16, "Sacador/Avalista"),
         Brancos(170, 40), Zeros(210, 3, "Banco Correspondente"), Brancos(213, 28)});

    if (Titulo.PercentualMulta > 0) {
        // The classic layout zero-fills what the new one splits into the
        // protest-agency and negativation fields.
        const QString resto = novo ? QString(20, u' ') + QString(8, u'0') + QStringLiteral("000") + QStringLiteral("00000")
                                   + u' ' + QString(12, u'0') + QStringLiteral("  ") + u'0' + QString(9, u' ')
                             : QString(28, u'0') + QString(33, u' ');
        segmentos << MontarSegmento240(
            QStringLiteral("Segmento R"), inicio(u'R'),
            {Zeros(18, 1, "Código do Desconto 2"), Zeros(19, 8, "Data do Desconto 2"),
             Zeros(27, 15, "Valor do Desconto 2"), Zeros(42, 1, "Código do Desconto 3"),
             Zeros(43, 8, "Data do Desconto 3"), Zeros(51, 15, "Valor do Desconto 3"),
             Fixo(66, 1, "Código da Multa", Titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2")),
             Data(67, 8, "Data da Multa", Titulo.DataMulta),
             Inteiro(75, 15, "Valor ou Percentual da Multa", banrisul240::ValorMulta(Titulo)), Brancos(90, 90),
             Fixo(180, 61, "Uso do Banco", resto)});
    }
    if (comPix) {
        // The bank fills the PIX data; the return's Y segment brings them.
        segmentos << MontarSegmento240(
            QStringLiteral("Segmento Y-04"), inicio(u'Y'),
            {Fixo(18, 2, "Identificação do Registro", QStringLiteral("04")), Brancos(20, 61),
             Fixo(81, 1, "Tipo de Pagamento", QStringLiteral("5")), Brancos(82, 159)});
    }
    if (novo && Titulo.ListaDadosNFe.Count() > 0 && Titulo.ListaDadosNFe.Items(0).ValorNFe > Currency()) {
        TKitDadosNFe& nota = Titulo.ListaDadosNFe.Items(0);
        TKitDadosNFe* segunda = Titulo.ListaDadosNFe.Count() > 1 ? &Titulo.ListaDadosNFe.Items(1) : nullptr;
        segmentos << MontarSegmento240(
            QStringLiteral("Segmento Y-52"), inicio(u'Y'),
            {Fixo(18, 2, "Identificação do Registro", QStringLiteral("52")),
             Codigo(20, 15, "Número da Nota 1", nota.NumNFe), Valor(35, 15, "Valor da Nota 1", nota.ValorNFe),
             Data(50, 8, "Emissão da Nota 1", nota.EmissaoNFe), Codigo(58, 44, "Chave da Nota 1", nota.ChaveNFe),
             Codigo(102, 15, "Número da Nota 2", segunda ? segunda->NumNFe : QString()),
             Valor(117, 15, "Valor da Nota 2", segunda ? segunda->ValorNFe : Currency()),
             Data(132, 8, "Emissão da Nota 2", segunda ? segunda->EmissaoNFe : TDateTime()),
             Codigo(140, 44, "Chave da Nota 2", segunda ? segunda->ChaveNFe : QString(44, u'0')),
             Brancos(184, 57)});
    }
    // Counted only once every segment of the title was built.
    remessa.QtdRegistrosLote = sequencia;
    ++remessa.QtdTitulosLote;
    remessa.ValorTotalLote = remessa.ValorTotalLote + Titulo.ValorDocumento();
    return segmentos.join(QStringLiteral("\r\n"));
}

QString TKitBanrisul::GerarRegistroTrailler240(const QStringList&) {
    using namespace KitCnabRegistro;
    const TKitRemessaLote& remessa = Remessa();
    const int registros = remessa.QtdRegistrosLote + 2;   // the batch header and trailer
    const int zeros = LayoutVersaoLote > 59 ? 69 : 77;
    const QString lote = MontarRegistro(
        QStringLiteral("Trailer de Lote"), 240,
        {Fixo(1, 8, "Banco, Lote e Registro", QStringLiteral("04100015")), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Registros do Lote", registros),
         Inteiro(24, 6, "Quantidade de Títulos", remessa.QtdTitulosLote),
         Valor(30, 17, "Valor Total dos Títulos", remessa.ValorTotalLote), Zeros(47, zeros, "Totais das Carteiras"),
         Brancos(47 + zeros, 194 - zeros)});
    const QString arquivo = MontarRegistro(
        QStringLiteral("Trailer de Arquivo"), 240,
        {Fixo(1, 8, "Banco, Lote e Registro", QStringLiteral("04199999")), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Lotes", 1), Inteiro(24, 6, "Quantidade de Registros do Arquivo", registros + 2),
         Zeros(30, 6, "Quantidade de Contas"), Brancos(36, 205)});
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TKitBanrisul::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 1, 3), -1) != Numero)
        throw EKitBoleto(u'"' + boleto.NomeArqRetorno + QStringLiteral("\" não é um arquivo de retorno do(a) ")
                         + UpperCase(Nome));
    const QString arquivo = QStringLiteral("um retorno CNAB 240 do %1").arg(Nome);
    // The batch trailer's totals are the file's, not by collection kind: one
    // count and one value, as GerarRegistroTrailler240 writes them.
    static constexpr KitCnabLeitura::TTotaisLote240 totais{{24, 0, 0, 0}, {30, 0, 0, 0}};
    KitCnabLeitura::ConferirRetorno240(Linhas, arquivo, &totais);
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {144, 8, "Data de Geração do Arquivo", "DDMMYYYY"}},
        {'1', {200, 8, "Data do Crédito", "DDMMYYYY"}},
        {'T', {74, 8, "Data de Vencimento", "DDMMYYYY"}},
        {'U', {138, 8, "Data da Ocorrência", "DDMMYYYY"}},
        {'U', {146, 8, "Data da Efetivação do Crédito", "DDMMYYYY"}},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, arquivo);
    const auto data = [](const QString& Linha, int Posicao) {
        return KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYYYY"));
    };

    const QString lote = Linhas.value(1);
    const QString nome = Trim(Copy(header, 73, 30));
    const QString convenio = Trim(Copy(lote, 34, 13));
    const QString agencia = Trim(Copy(lote, 54, 5));
    const QString agenciaDigito = Trim(Copy(lote, 59, 1));
    const QString conta = Trim(Copy(lote, 60, 12));
    const QString contaDigito = Trim(Copy(lote, 72, 1));
    const QString cnpjcpf = SomenteNumeros(Copy(lote, 20, 14));
    const QString falha = QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno \"%1\" do(a) %2")
                              .arg(boleto.NomeArqRetorno, UpperCase(Nome));
    try {
        ValidarCedenteRetorno(agencia, conta, cnpjcpf, false);
    } catch (const Exception& e) {
        throw EKitBoleto(falha + QStringLiteral(":\r\n") + e.Message());
    }

    // Accepted: from here on the file's data replaces the component's.
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    boleto.DataArquivo = data(header, 144);
    boleto.DataCreditoLanc = data(lote, 200);
    TKitCedente& cedente = Cedente();
    cedente.Nome = nome;
    cedente.SetTipoInscricao(Copy(header, 18, 1) == u"1" ? pFisica : pJuridica);
    try {
        cedente.SetCNPJCPF(cnpjcpf);
    } catch (const std::exception&) {
        // A file with a bad number still names its assignor; keep ours.
    }
    cedente.Convenio = convenio;
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = agenciaDigito;
    cedente.SetConta(conta);
    cedente.ContaDigito = contaDigito;

    boleto.ListadeBoletos().Clear();
    QStringList erros;
    for (qsizetype i = 2; i + 2 < Linhas.size(); ++i) {
        const QString& t = Linhas.at(i);
        if (Copy(t, 14, 1) != u"T")
            continue;
        const QString u = Linhas.value(i + 1);
        const QString y = Copy(Linhas.value(i + 2), 14, 1) == u"Y" ? Linhas.value(i + 2) : QString();
        TKitTitulo& titulo = boleto.CriarTituloNaLista(int(i) + 1);
        try {
            const QString pessoa = Copy(t, 133, 1);
            titulo.Sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
            titulo.Sacado.CNPJCPF = pessoa == u"1"   ? Copy(t, 138, 11)
                                  : pessoa == u"2" ? Copy(t, 135, 14)
                                                   : Copy(t, 134, 15);
            titulo.Sacado.NomeSacado = Trim(Copy(t, 149, 40));
            titulo.NumeroDocumento = Trim(Copy(t, 59, 15));
            const QString seuNumero = Trim(Copy(t, 106, 25));
            titulo.SeuNumero = seuNumero.isEmpty() ? titulo.NumeroDocumento : seuNumero;
            titulo.SetCarteira(Copy(t, 58, 1));
            titulo.SetNossoNumero(Trim(Copy(t, 38, TamanhoMaximoNossoNum)));
            titulo.SetVencimento(data(t, 74));
            titulo.SetValorDocumento(KitCnabLeitura::Valor(t, 82, 15));
            titulo.ValorDespesaCobranca = KitCnabLeitura::Valor(t, 199, 15);
            titulo.ValorMoraJuros = KitCnabLeitura::Valor(u, 18, 15);
            titulo.ValorDesconto = KitCnabLeitura::Valor(u, 33, 15);
            titulo.ValorAbatimento = KitCnabLeitura::Valor(u, 48, 15);
            titulo.ValorIOF = KitCnabLeitura::Valor(u, 63, 15);
            titulo.ValorPago = KitCnabLeitura::Valor(u, 78, 15);
            titulo.ValorRecebido = KitCnabLeitura::Valor(u, 93, 15);
            titulo.ValorOutrasDespesas = KitCnabLeitura::Valor(u, 108, 15);
            titulo.ValorOutrosCreditos = KitCnabLeitura::Valor(u, 123, 15);
            titulo.DataOcorrencia = data(u, 138);
            titulo.DataCredito = data(u, 146);
            const QString codigo = Copy(t, 16, 2);
            titulo.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(codigo == u"AB" ? 999 : StrToIntDef(codigo, 0));
            for (int posicao = 214; posicao <= 222; posicao += 2) {
                const QString motivo = Copy(t, posicao, 2);
                if (motivo == u"  ")
                    continue;
                titulo.MotivoRejeicaoComando.append(motivo);
                titulo.DescricaoMotivoRejeicaoComando.append(
                    CodigoMotivoToDescricao(titulo.OcorrenciaOriginal.Tipo, Trim(motivo)));
            }
            if (const QString url = Trim(Copy(y, 82, 77)); !url.isEmpty())
                titulo.QrCode().GerarQRCodeDinamico(url, Trim(Copy(y, 159, 35)), titulo);
        } catch (const Exception& e) {
            // The other titles are still read; the file is refused at the end.
            erros << QStringLiteral("linha %1: %2").arg(i + 1).arg(e.Message());
        }
    }
    if (!erros.isEmpty())
        throw EKitBoleto(falha + QStringLiteral(":\r\n") + erros.join(QStringLiteral("\r\n")));
}
