// Santander's CNAB 240 remittance (one batch: P, Q, R, Y-03, S) and return
// reader (T, U, Y-03).
#include "KitBancoSantander.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <algorithm>

using namespace KitBoletoUtil;

namespace KitBancoSantanderCnab240_impl {

// Lines From to From + Quantidade - 1 of the messages, each 40 wide, joined.
QString Mensagens(const QStringList& Mensagem, int De, int Quantidade) {
    QString texto;
    for (int i = De; i < De + Quantidade && i < Mensagem.size(); ++i)
        texto += PadRight(Mensagem.at(i), 40);
    return texto;
}

// An amount or a date only when its discount kind is set.
TDateTime DataDoDesconto(int Tipo, TDateTime Data) {
    return Tipo != 0 ? Data : TDateTime();
}

// The codes of the return's segment T whose reasons are refusals or channels.
bool ComMotivos(const QString& Codigo) {
    static const QStringList codigos{QStringLiteral("03"), QStringLiteral("06"), QStringLiteral("09"),
                                     QStringLiteral("17"), QStringLiteral("26"), QStringLiteral("30")};
    return codigos.contains(Codigo);
}

} // namespace KitBancoSantanderCnab240_impl

namespace santander240 = KitBancoSantanderCnab240_impl;

QString TKitBancoSantander::GerarRegistroHeader240(int NumeroRemessa) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const QString inscricao = TipoInscricaoCedenteToCodigo();
    // A longer code is refused by its field, never cut into another's.
    const QString transmissao = PadLeft(Trim(cedente.CodigoTransmissao),
                                        std::max<int>(15, int(Trim(cedente.CodigoTransmissao).size())), u' ');
    const TDateTime hoje = Now();
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Inteiro(1, 3, "Código do Banco", 33), Zeros(4, 4, "Lote de Serviço"), Inteiro(8, 1, "Tipo de Registro", 0),
         Brancos(9, 8), Fixo(17, 1, "Tipo de Inscrição", inscricao), Digitos(18, 15, "Inscrição", cedente.CNPJCPF()),
         Codigo(33, 15, "Código de Transmissão", transmissao), Brancos(48, 25),
         Texto(73, 30, "Nome da Empresa", cedente.Nome), Texto(103, 30, "Nome do Banco", Nome), Brancos(133, 10),
         Inteiro(143, 1, "Código Remessa", 1), Data(144, 8, "Data de Geração", hoje), Brancos(152, 6),
         Inteiro(158, 6, "Número Sequencial do Arquivo", NumeroRemessa),
         Inteiro(164, 3, "Versão do Layout do Arquivo", LayoutVersaoArquivo), Brancos(167, 74)});
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Inteiro(1, 3, "Código do Banco", 33), Inteiro(4, 4, "Lote de Serviço", 1), Inteiro(8, 1, "Tipo de Registro", 1),
         Fixo(9, 1, "Tipo de Operação", QStringLiteral("R")), Inteiro(10, 2, "Tipo de Serviço", 1), Brancos(12, 2),
         Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Inscrição", cedente.CNPJCPF()), Brancos(34, 20),
         Codigo(54, 15, "Código de Transmissão", transmissao), Brancos(69, 5),
         Texto(74, 30, "Nome do Beneficiário", cedente.Nome), Brancos(104, 40, "Mensagem 1"),
         Brancos(144, 40, "Mensagem 2"), Inteiro(184, 8, "Número Remessa", NumeroRemessa),
         Data(192, 8, "Data de Gravação", hoje), Brancos(200, 41)});
    return arquivo + QStringLiteral("\r\n") + lote;
}

QString TKitBancoSantander::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    // Everything that can refuse the title is worked out before a segment
    // is counted: a refused title adds nothing to the batch.
    const QString movimento = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const QString agencia = PadLeft(SomenteNumeros(cedente.Agencia()) + SomenteNumeros(cedente.AgenciaDigito), 5);
    const QString conta = PadLeft(SomenteNumeros(cedente.Conta()).right(9), 9) + PadLeft(SomenteNumeros(cedente.ContaDigito), 1);
    QString nossoNumero = NossoNumeroComDigito(Titulo);
    while (nossoNumero.startsWith(u'0'))
        nossoNumero.remove(0, 1);
    const QString especie = EspecieDocToCodigo(Titulo);
    // Interest that the layout's decimals cut to zero is no interest.
    const bool comJuros = KitCnabRegistro::DigitosValor(Titulo.ValorMoraJuros, CasasDecimaisMoraJuros) > 0
                       || KitCnabRegistro::DigitosTaxa(Titulo.TaxaMoraJuros, CasasDecimaisMoraJuros) > 0;
    const QString codigoJuros = comJuros ? CodigoMoraJuros(Titulo) : QStringLiteral("3");
    const QString dataJuros = comJuros ? DataMoraJuros(Titulo, QStringLiteral("ddmmyyyy")) : QStringLiteral("00000000");
    const QString protesto = InstrucaoProtesto400(Titulo);
    const int diasBaixa =
        Titulo.DataBaixa > TDateTime() ? qAbs(DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa)) : 0;
    const bool entrada = movimento == u"01";
    const bool comMulta = Titulo.PercentualMulta > 0;
    const bool comPix = cedente.PIX.TipoChavePIX != tchNenhuma;

    TKitRemessaLote& remessa = Remessa();
    int sequencia = remessa.QtdRegistrosLote;
    const auto inicio = [&](QChar Segmento) {
        return QStringLiteral("03300013") + CnabRegistroLote(++sequencia) + Segmento + u' ' + movimento;
    };
    QStringList segmentos;
    segmentos << MontarSegmento240(
        QStringLiteral("Segmento P"), inicio(u'P'),
        {Digitos(18, 4, "Agência", agencia.left(4)), Digitos(22, 1, "Dígito da Agência", agencia.mid(4)),
         Digitos(23, 9, "Conta Corrente", conta.left(9)), Digitos(32, 1, "Dígito da Conta", conta.mid(9)),
         Digitos(33, 9, "Conta Cobrança", conta.left(9)), Digitos(42, 1, "Dígito da Conta Cobrança", conta.mid(9)),
         Brancos(43, 2), Digitos(45, 13, "Nosso Número", nossoNumero),
         Fixo(58, 1, "Tipo de Cobrança", CaracTituloToCodigo(Titulo)),
         Fixo(59, 1, "Forma de Cadastramento", CodigoFormaCadastramento(Titulo)),
         Fixo(60, 1, "Tipo de Documento", CodigoTipoDocumento(Titulo)), Brancos(61, 2),
         Codigo(63, 15, "Seu Número", Titulo.NumeroDocumento),
         Data(78, 8, "Data de Vencimento", especie == u"31" ? TDateTime() : Titulo.Vencimento()),
         Valor(86, 15, "Valor Nominal", Titulo.ValorDocumento()), Zeros(101, 4, "Agência Cobradora"),
         Zeros(105, 1, "Dígito da Agência Cobradora"), Brancos(106, 1), Fixo(107, 2, "Espécie do Título", especie),
         Fixo(109, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(110, 8, "Data de Emissão", Titulo.DataDocumento), Fixo(118, 1, "Código do Juros", codigoJuros),
         Fixo(119, 8, "Data do Juros", dataJuros),
         comJuros ? CampoMoraJuros(127, 15, "Juros de Mora", Titulo, JurosEmTaxa(Titulo, codigoJuros),
                                  codigoJuros == u"2" ? CasasDecimaisMoraJuros : 2)
                  : Zeros(127, 15, "Juros de Mora"),
         Fixo(142, 1, "Código do Desconto", CodigoDesconto(Titulo)),
         Fixo(143, 8, "Data do Desconto", DataDesconto(Titulo, QStringLiteral("ddmmyyyy"))),
         Valor(151, 15, "Valor do Desconto", Titulo.ValorDesconto), Valor(166, 15, "Valor do IOF", Titulo.ValorIOF),
         Valor(181, 15, "Valor do Abatimento", Titulo.ValorAbatimento),
         Codigo(196, 25, "Identificação do Título na Empresa", Titulo.SeuNumero),
         Fixo(221, 4, "Protesto e Baixa", protesto), Zeros(225, 1, "Código para Baixa"),
         Inteiro(226, 2, "Dias para Baixa", diasBaixa), Zeros(228, 2, "Código da Moeda"), Brancos(230, 11)});

    if (entrada) {
        segmentos << MontarSegmento240(
            QStringLiteral("Segmento Q"), inicio(u'Q'),
            {Fixo(18, 1, "Tipo de Inscrição do Pagador", TipoSacadoToCodigo(Titulo).mid(1, 1)),
             Digitos(19, 15, "Inscrição do Pagador", sacado.CNPJCPF),
             Texto(34, 40, "Nome do Pagador", Trim(sacado.NomeSacado)),
             Texto(74, 40, "Endereço do Pagador", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
             Texto(114, 15, "Bairro", Trim(sacado.Bairro)),
             Digitos(129, 5, "CEP", SomenteNumeros(sacado.CEP).left(5)),
             Digitos(134, 3, "Sufixo do CEP", SomenteNumeros(sacado.CEP).mid(5, 3)),
             Texto(137, 15, "Cidade", Trim(sacado.Cidade)), Texto(152, 2, "UF", sacado.UF),
             Fixo(154, 1, "Tipo de Inscrição do Avalista", TipoAvalistaToCodigo(Titulo)),
             Digitos(155, 15, "Inscrição do Avalista", avalista.CNPJCPF),
             Texto(170, 40, "Nome do Avalista", avalista.NomeAvalista), Zeros(210, 3, "Banco Correspondente"),
             Zeros(213, 3, "Nosso Número no Correspondente"), Zeros(216, 3, "Reservado"), Zeros(219, 3, "Reservado"),
             Brancos(222, 19)});
        if (comMulta) {
            const auto desconto = [](int Tipo, Currency Valor) { return Tipo != 0 && Valor > Currency() ? Valor : Currency(); };
            segmentos << MontarSegmento240(
                QStringLiteral("Segmento R"), inicio(u'R'),
                {Fixo(18, 1, "Código do Desconto 2", TipoDescontoToCodigo(Titulo.TipoDesconto2)),
                 Data(19, 8, "Data do Desconto 2", santander240::DataDoDesconto(Titulo.TipoDesconto2, Titulo.DataDesconto2)),
                 Valor(27, 15, "Valor do Desconto 2", desconto(Titulo.TipoDesconto2, Titulo.ValorDesconto2)),
                 Fixo(42, 1, "Código do Desconto 3", TipoDescontoToCodigo(Titulo.TipoDesconto3)),
                 Data(43, 8, "Data do Desconto 3", santander240::DataDoDesconto(Titulo.TipoDesconto3, Titulo.DataDesconto3)),
                 Valor(51, 15, "Valor do Desconto 3", desconto(Titulo.TipoDesconto3, Titulo.ValorDesconto3)),
                 Fixo(66, 1, "Código da Multa", Titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2")),
                 Data(67, 8, "Data da Multa", Titulo.DataMulta),
                 Taxa(75, 15, "Valor ou Percentual da Multa", Titulo.PercentualMulta), Brancos(90, 10),
                 Texto(100, 80, "Mensagens 1 e 2", santander240::Mensagens(Titulo.Mensagem, 0, 2)), Brancos(180, 61)});
        }
        if (comPix) {
            segmentos << MontarSegmento240(
                QStringLiteral("Segmento Y-03"), inicio(u'Y'),
                {Fixo(18, 2, "Identificação do Registro", QStringLiteral("03")), Brancos(20, 61),
                 Fixo(81, 1, "Tipo de Chave Pix", CodigoChavePix(cedente.PIX.TipoChavePIX)),
                 Codigo(82, 77, "Chave Pix", cedente.PIX.Chave), Codigo(159, 35, "TxId", Titulo.QrCode().TxId),
                 Brancos(194, 47)});
        }
        segmentos << MontarSegmento240(
            QStringLiteral("Segmento S"), inicio(u'S'),
            {Fixo(18, 1, "Tipo de Impressão", QStringLiteral("2")),
             Texto(19, 200, "Mensagens 3 a 7",
                   Titulo.Mensagem.size() > 2 ? santander240::Mensagens(Titulo.Mensagem, 2, 5) : QString()),
             Brancos(219, 22)});
    }
    // Counted only once every segment of the title was built.
    remessa.QtdRegistrosLote = sequencia;
    ++remessa.QtdTitulosLote;
    remessa.ValorTotalLote = remessa.ValorTotalLote + Titulo.ValorDocumento();
    return segmentos.join(QStringLiteral("\r\n"));
}

QString TKitBancoSantander::GerarRegistroTrailler240(const QStringList&) {
    using namespace KitCnabRegistro;
    const int registros = Remessa().QtdRegistrosLote + 2;   // the batch header and trailer
    const QString lote = MontarRegistro(
        QStringLiteral("Trailer de Lote"), 240,
        {Inteiro(1, 3, "Código do Banco", 33), Inteiro(4, 4, "Lote de Serviço", 1), Inteiro(8, 1, "Tipo de Registro", 5),
         Brancos(9, 9), Inteiro(18, 6, "Quantidade de Registros do Lote", registros), Brancos(24, 217)});
    const QString arquivo = MontarRegistro(
        QStringLiteral("Trailer de Arquivo"), 240,
        {Inteiro(1, 3, "Código do Banco", 33), Inteiro(4, 4, "Lote de Serviço", 9999), Inteiro(8, 1, "Tipo de Registro", 9),
         Brancos(9, 9), Inteiro(18, 6, "Quantidade de Lotes", 1),
         Inteiro(24, 6, "Quantidade de Registros do Arquivo", registros + 2), Brancos(30, 211)});
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TKitBancoSantander::DefinirOcorrenciaRetorno240(const QString& Linha, TKitTitulo& Titulo) {
    using T = TKitTipoOcorrencia;
    const QString codigo = Copy(Linha, 16, 2);
    const int numero = StrToIntDef(codigo, -1);
    if (santander240::ComMotivos(codigo)) {
        switch (numero) {
        case 3: Titulo.OcorrenciaOriginal.Tipo = T::RetornoRegistroRecusado; break;
        case 26: Titulo.OcorrenciaOriginal.Tipo = T::RetornoInstrucaoRejeitada; break;
        case 30: Titulo.OcorrenciaOriginal.Tipo = T::RetornoAlteracaoDadosRejeitados; break;
        case 17: Titulo.OcorrenciaOriginal.Tipo = T::RetornoLiquidadoAposBaixaOuNaoRegistro; break;
        default: Titulo.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(numero); break;
        }
        for (int posicao = 209; posicao <= 217; posicao += 2) {
            const QString motivo = Copy(Linha, posicao, 2);
            const int valor = StrToIntDef(motivo, 0);
            if (valor <= 0)
                continue;
            Titulo.MotivoRejeicaoComando.append(motivo);
            Titulo.DescricaoMotivoRejeicaoComando.append(CodigoMotivoToDescricao(Titulo.OcorrenciaOriginal.Tipo, valor));
        }
        return;
    }
    switch (numero) {
    case 2: case 11: case 12: case 13: case 14: Titulo.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(numero); break;
    case 4: Titulo.OcorrenciaOriginal.Tipo = T::RetornoTransferenciaCarteiraEntrada; break;
    case 5: Titulo.OcorrenciaOriginal.Tipo = T::RetornoTransferenciaCarteiraBaixa; break;
    case 19: Titulo.OcorrenciaOriginal.Tipo = T::RetornoRecebimentoInstrucaoProtestar; break;
    case 20: Titulo.OcorrenciaOriginal.Tipo = T::RetornoRecebimentoInstrucaoSustarProtesto; break;
    case 23: Titulo.OcorrenciaOriginal.Tipo = T::RetornoEntradaEmCartorio; break;
    case 24: Titulo.OcorrenciaOriginal.Tipo = T::RetornoRetiradoDeCartorio; break;
    case 25: Titulo.OcorrenciaOriginal.Tipo = T::RetornoBaixaPorProtesto; break;
    case 27: Titulo.OcorrenciaOriginal.Tipo = T::RetornoAlteracaoUsoCedente; break;
    case 28: Titulo.OcorrenciaOriginal.Tipo = T::RetornoDebitoTarifas; break;
    case 29: Titulo.OcorrenciaOriginal.Tipo = T::RetornoOcorrenciasDoSacado; break;
    case 32: Titulo.OcorrenciaOriginal.Tipo = T::RetornoIOFInvalido; break;
    case 51: Titulo.OcorrenciaOriginal.Tipo = T::RetornoTituloDDAReconhecidoPagador; break;
    case 52: Titulo.OcorrenciaOriginal.Tipo = T::RetornoTituloDDANaoReconhecidoPagador; break;
    case 53: Titulo.OcorrenciaOriginal.Tipo = T::RetornoTituloDDARecusadoCIP; break;
    // A code the bank has not listed is no settlement nor refusal.
    default: Titulo.OcorrenciaOriginal.Tipo = T::RetornoOutrasOcorrencias; break;
    }
}

void TKitBancoSantander::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    if (StrToIntDef(Copy(header, 1, 3), -1) != Numero)
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do banco\r\n") + Nome);
    const QString arquivo = QStringLiteral("um retorno CNAB 240 do %1").arg(Nome);
    // Santander's batch trailer keeps no totals by collection kind.
    static constexpr KitCnabLeitura::TValoresT240 valoresT{{78, 15, "Valor Nominal do Título"},
                                                           {194, 15, "Valor da Tarifa/Custas"}};
    KitCnabLeitura::ConferirRetorno240(Linhas, arquivo, nullptr, valoresT);
    // Santander's segment T keeps the due date at 70, four places before FEBRABAN's.
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {144, 8, "Data de Geração do Arquivo", "DDMMYYYY"}},
        {'T', {70, 8, "Data de Vencimento", "DDMMYYYY"}},
        {'U', {138, 8, "Data da Ocorrência", "DDMMYYYY"}},
        {'U', {146, 8, "Data da Efetivação do Crédito", "DDMMYYYY"}},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, arquivo);

    const bool pessoaFisica = Copy(header, 17, 1) == u"1";
    const QString agencia = Trim(Copy(header, 33, 4));
    const QString conta = PadLeft(SomenteNumeros(Copy(header, 38, 9)), TamanhoConta);
    const QString cnpjcpf = pessoaFisica ? Copy(header, 22, 11) : Copy(header, 19, 14);
    ValidarCedenteRetorno(agencia, conta, SomenteNumeros(cnpjcpf), false);

    PreencherCedenteRetorno({Trim(Copy(header, 73, 30)), Trim(Copy(header, 53, 9)), cnpjcpf, agencia,
                             Copy(header, 37, 1), conta, Copy(header, 47, 1), pessoaFisica});
    boleto.DataArquivo = KitCnabLeitura::Data(header, 144, QStringLiteral("DDMMYYYY"));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);

    boleto.ListadeBoletos().Clear();
    // The own number with its digit is 13 long while it is read; the slips
    // made afterwards keep the layout's 12.
    const TKitTamanhoNossoNumLeitura tamanho(*this, boleto.LerNossoNumeroCompleto ? 13 : TamanhoMaximoNossoNum,
                                             TamanhoMaximoNossoNum);
    const auto data = [](const QString& Linha, int Posicao) {
        return KitCnabLeitura::Data(Linha, Posicao, QStringLiteral("DDMMYYYY"));
    };
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (Copy(linha, 8, 1) != u"3")
            continue;
        const QString segmento = Copy(linha, 14, 1);
        if (segmento == u"T") {
            titulo = &boleto.CriarTituloNaLista(int(i) + 1);
            TKitTitulo& t = *titulo;
            t.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
            t.NumeroDocumento = Trim(Copy(linha, 55, 15));
            t.SeuNumero = Trim(Copy(linha, 101, 25));
            t.SetCarteira(Copy(linha, 54, 1));
            t.SetVencimento(data(linha, 70));
            t.SetValorDocumento(KitCnabLeitura::Valor(linha, 78, 15));
            t.ValorDespesaCobranca = KitCnabLeitura::Valor(linha, 194, 15);
            const bool fisica = Copy(linha, 128, 1) == u"1";
            t.Sacado.Pessoa = fisica ? pFisica : pJuridica;
            t.Sacado.CNPJCPF = Trim(fisica ? Copy(linha, 133, 11) : Copy(linha, 129, 15));
            t.Sacado.NomeSacado = Trim(Copy(linha, 144, 40));
            DefinirOcorrenciaRetorno240(linha, t);
            continue;
        }
        if (!titulo)
            continue;   // a U or Y before any T has no title to complete
        TKitTitulo& t = *titulo;
        if (segmento == u"U") {
            KitCnabLeitura::LerValoresSegmentoU(linha, t);
            t.DataOcorrencia = data(linha, 138);
            t.DataCredito = data(linha, 146);
        } else if (segmento == u"Y" && Copy(linha, 18, 2) == u"03") {
            const QString url = Trim(Copy(linha, 82, 77));
            const QString txId = Trim(Copy(linha, 159, 35));
            if (!url.isEmpty() && !txId.isEmpty())
                t.QrCode().GerarQRCodeDinamico(url, txId, t);
        }
    }
}
