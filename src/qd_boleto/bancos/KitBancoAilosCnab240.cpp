// Ailos CNAB 240: headers and segments P, Q, R and S (the base closes the
// batch), and the return reader.
#include "KitBancoAilos.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <Dinheiro.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoAilosCnab240_impl {

QString Inscricao(TKitPessoaCedente Tipo) {
    return Tipo == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
}

QString DigitoOuZero(const QString& Digito) {
    return PadRight(Digito.left(1), 1, u'0');
}

}  // namespace KitBancoAilosCnab240_impl

namespace ailos240 = KitBancoAilosCnab240_impl;

QString TKitBancoAilos::GerarRegistroHeader240(int NumeroRemessa) {
    const TKitCedente& cedente = Cedente();
    // The batch's counters belong to this file alone.
    Remessa().QtdRegistrosLote = 0;
    Remessa().QtdTitulosLote = 0;
    Remessa().ValorTotalLote = Currency();
    const QString inscricao = ailos240::Inscricao(cedente.TipoInscricao());
    using namespace KitCnabRegistro;
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", Numero), Zeros(4, 4, "Lote"), Zeros(8, 1, "Tipo de Registro"), Brancos(9, 9),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Número de Inscrição", cedente.CNPJCPF()),
         Texto(33, 20, "Convênio", cedente.Convenio), Digitos(53, 5, "Agência", cedente.Agencia()),
         Fixo(58, 1, "Dígito da Agência", ailos240::DigitoOuZero(cedente.AgenciaDigito)),
         Digitos(59, 12, "Conta", cedente.Conta()),
         Fixo(71, 1, "Dígito da Conta", ailos240::DigitoOuZero(cedente.ContaDigito)),
         Texto(72, 1, "Dígito Agência/Conta", cedente.DigitoVerificadorAgenciaConta),
         Texto(73, 30, "Nome da Empresa", UpperCase(KitCnabTexto::DobrarAcentos(cedente.Nome))),
         Texto(103, 30, "Nome do Banco", Nome), Brancos(133, 10), Fixo(143, 1, "Código Remessa", QStringLiteral("1")),
         Data(144, 8, "Data de Geração", Now()), Fixo(152, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), Now())),
         Inteiro(158, 6, "Número Seqüencial do Arquivo", NumeroRemessa),
         Inteiro(164, 3, "Versão do Layout do Arquivo", LayoutVersaoArquivo), Zeros(167, 5, "Densidade"),
         Brancos(172, 69)});
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Inteiro(1, 3, "Banco", Numero), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Tipo de Registro", 1),
         Fixo(9, 1, "Tipo de Operação", QStringLiteral("R")), Fixo(10, 2, "Tipo de Serviço", QStringLiteral("01")),
         Brancos(12, 2), Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Número de Inscrição", cedente.CNPJCPF()),
         Texto(34, 20, "Convênio", cedente.Convenio), Digitos(54, 5, "Agência", cedente.Agencia()),
         Fixo(59, 1, "Dígito da Agência", ailos240::DigitoOuZero(cedente.AgenciaDigito)),
         Digitos(60, 12, "Conta", cedente.Conta()),
         Fixo(72, 1, "Dígito da Conta", ailos240::DigitoOuZero(cedente.ContaDigito)),
         Texto(73, 1, "Dígito Agência/Conta", cedente.DigitoVerificadorAgenciaConta),
         Texto(74, 30, "Nome da Empresa", cedente.Nome), Brancos(104, 80),
         Inteiro(184, 8, "Número Remessa/Retorno", NumeroRemessa), Data(192, 8, "Data de Gravação", Now()),
         Zeros(200, 8, "Data do Crédito"), Brancos(208, 33)});
    return arquivo + QStringLiteral("\r\n") + lote;
}

QString TKitBancoAilos::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    // Refused before anything is counted: the batch's totals are the titles written.
    ConferirNossoNumero(Titulo);
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const QString especie = Trim(Titulo.EspecieDoc) == u"DM" ? QStringLiteral("02") : QStringLiteral("04");
    const TDateTime vencimento = Titulo.Vencimento();
    const bool juros = Titulo.TemMoraJuros() && Titulo.DataMoraJuros > TDateTime();
    const QString codigoJuros = !juros ? QStringLiteral("3")
                              : Titulo.CodigoMoraJuros == cjValorDia   ? QStringLiteral("1")
                              : Titulo.CodigoMoraJuros == cjTaxaMensal ? QStringLiteral("2")
                                                                       : QStringLiteral("3");
    // Without a code of its own the title protests as its slip says: after its days.
    const QString protesto = Titulo.CodigoNegativacao != 0 ? CodigoProtestoNegativacao(Titulo)
                           : PrazoProtestoFebraban(Titulo) > 0 ? QStringLiteral("1")
                                                               : QStringLiteral("3");
    TDateTime dataProtesto;
    int diasProtesto = 0;
    // Ailos's "2" is negativation, so it has no code for business days: a
    // title counted in business days asks for the calendar days up to the
    // day its slip prints, and the bank protests on that day.
    if (protesto == u"1") {
        dataProtesto = Titulo.DataProtesto();
        diasProtesto = Titulo.TipoDiasProtesto() == diUteis ? DiasEntre(vencimento, dataProtesto)
                                                            : Titulo.DiasDeProtesto();
    } else if (protesto == u"2") {
        dataProtesto = Titulo.DataNegativacao();
        diasProtesto = Titulo.DiasDeNegativacao();
    }
    if (!(dataProtesto > TDateTime() && dataProtesto > vencimento))
        diasProtesto = 0;
    const QString emissao = cedente.ResponEmissao == tbBancoEmite      ? QStringLiteral("11")
                          : cedente.ResponEmissao == tbBancoReemite    ? QStringLiteral("41")
                          : cedente.ResponEmissao == tbBancoNaoReemite ? QStringLiteral("52")
                                                                       : QStringLiteral("22");
    const QString carteira = Titulo.CaracTitulo == tcVinculada    ? QStringLiteral("2")
                           : Titulo.CaracTitulo == tcCaucionada   ? QStringLiteral("3")
                           : Titulo.CaracTitulo == tcDescontada   ? QStringLiteral("4")
                                                                  : QStringLiteral("1");
    QStringList partes;
    for (const QString& linha : Titulo.Mensagem)
        partes.append(Trim(linha));
    const QString mensagem = Trim(partes.join(u' '));

    int sequencia = Remessa().QtdRegistrosLote;
    const auto inicio = [&](QChar Segmento) {
        return QStringLiteral("08500013") + CnabRegistroLote(++sequencia) + Segmento + u' ' + movimento;
    };
    using namespace KitCnabRegistro;
    QStringList segmentos;
    segmentos.append(MontarSegmento240(
        QStringLiteral("Segmento P"), inicio(u'P'),
        {Digitos(18, 5, "Agência", cedente.Agencia()),
         Fixo(23, 1, "Dígito da Agência", ailos240::DigitoOuZero(cedente.AgenciaDigito)),
         Digitos(24, 12, "Conta", cedente.Conta()),
         Fixo(36, 1, "Dígito da Conta", ailos240::DigitoOuZero(cedente.ContaDigito)), Brancos(37, 1),
         Texto(38, 20, "Nosso Número", FormatarNossoNumero(Titulo)), Fixo(58, 1, "Carteira", carteira),
         Fixo(59, 1, "Cadastramento", QStringLiteral("1")), Fixo(60, 1, "Tipo de Documento", QStringLiteral("1")),
         Fixo(61, 2, "Emissão e Distribuição", emissao), Codigo(63, 15, "Número do Documento", Titulo.NumeroDocumento),
         Data(78, 8, "Vencimento", vencimento), Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()),
         Zeros(101, 5, "Agência Cobradora"), Brancos(106, 1), Fixo(107, 2, "Espécie", especie),
         Fixo(109, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(110, 8, "Data de Emissão", Titulo.DataDocumento), Fixo(118, 1, "Código do Juros", codigoJuros),
         juros ? Data(119, 8, "Data do Juros", Titulo.DataMoraJuros) : Zeros(119, 8, "Data do Juros"),
         Titulo.TemMoraJuros() ? CampoMoraJuros(127, 15, "Juros de Mora", Titulo, JurosEmTaxa(Titulo, codigoJuros))
                                   : Zeros(127, 15, "Juros de Mora"),
         Fixo(142, 1, "Código do Desconto", Titulo.ValorDesconto > Currency() ? QStringLiteral("1") : QStringLiteral("0")),
         Titulo.ValorDesconto > Currency() && Titulo.DataDesconto > TDateTime()
             ? Data(143, 8, "Data do Desconto", Titulo.DataDesconto)
             : Zeros(143, 8, "Data do Desconto"),
         Valor(151, 15, "Valor do Desconto", Titulo.ValorDesconto), Valor(166, 15, "Valor do IOF", Titulo.ValorIOF),
         Valor(181, 15, "Valor do Abatimento", Titulo.ValorAbatimento),
         Codigo(196, 25, "Identificação do Título na Empresa", Titulo.SeuNumero),
         Fixo(221, 1, "Código para Protesto", protesto), Inteiro(222, 2, "Prazo para Protesto", diasProtesto),
         Fixo(224, 1, "Código para Baixa", QStringLiteral("2")), Brancos(225, 3),
         Fixo(228, 2, "Código da Moeda", QStringLiteral("09")), Zeros(230, 10, "Contrato"), Brancos(240, 1)}));
    segmentos.append(MontarSegmento240(
        QStringLiteral("Segmento Q"), inicio(u'Q'),
        {Fixo(18, 1, "Tipo de Inscrição do Pagador", sacado.Pessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("1")),
         Digitos(19, 15, "Número de Inscrição do Pagador", sacado.CNPJCPF), Texto(34, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(74, 40, "Endereço", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
         Texto(114, 15, "Bairro", sacado.Bairro), Digitos(129, 8, "CEP", sacado.CEP), Texto(137, 15, "Cidade", sacado.Cidade),
         Texto(152, 2, "UF", sacado.UF), Zeros(154, 1, "Tipo de Inscrição do Avalista"),
         Zeros(155, 15, "Inscrição do Avalista"), Brancos(170, 40), Zeros(210, 3, "Banco Correspondente"),
         Brancos(213, 28)}));
    if (Titulo.PercentualMulta > 0) {
        // A fixed fine is money (the title keeps it in PercentualMulta); otherwise the rate.
        const bool fixa = Titulo.MultaValorFixo;
        segmentos.append(MontarSegmento240(
            QStringLiteral("Segmento R"), inicio(u'R'),
            {Zeros(18, 1, "Código do Desconto 2"), Zeros(19, 8, "Data do Desconto 2"), Zeros(27, 15, "Valor do Desconto 2"),
             Zeros(42, 1, "Código do Desconto 3"), Zeros(43, 8, "Data do Desconto 3"), Zeros(51, 15, "Valor do Desconto 3"),
             Fixo(66, 1, "Código da Multa", fixa ? QStringLiteral("1") : QStringLiteral("2")),
             Data(67, 8, "Data da Multa", Titulo.DataMulta != TDateTime() ? Titulo.DataMulta : vencimento + 1),
             fixa ? Valor(75, 15, "Valor da Multa", Currency(Titulo.PercentualMulta))
                  : Taxa(75, 15, "Percentual da Multa", Titulo.PercentualMulta),
             Brancos(90, 110), Zeros(200, 8, "Data Limite"), Zeros(208, 3, "Banco do Débito"),
             Zeros(211, 5, "Agência do Débito"), Brancos(216, 1), Zeros(217, 12, "Conta do Débito"), Brancos(229, 2),
             Zeros(231, 1, "Aviso de Débito"), Brancos(232, 9)}));
    }
    if (!mensagem.isEmpty()) {
        segmentos.append(MontarSegmento240(
            QStringLiteral("Segmento S"), inicio(u'S'),
            {Fixo(18, 1, "Tipo de Impressão", QStringLiteral("3")), Texto(19, 40, "Mensagem 5", mensagem.mid(0, 40)),
             Texto(59, 40, "Mensagem 6", mensagem.mid(40, 40)), Texto(99, 40, "Mensagem 7", mensagem.mid(80, 40)),
             Texto(139, 40, "Mensagem 8", mensagem.mid(120, 40)), Texto(179, 40, "Mensagem 9", mensagem.mid(160, 40)),
             Brancos(219, 22)}));
    }
    // Counted only once every segment was built.
    Remessa().QtdRegistrosLote = sequencia;
    ++Remessa().QtdTitulosLote;
    Remessa().ValorTotalLote = Remessa().ValorTotalLote + Titulo.ValorDocumento();
    return segmentos.join(QStringLiteral("\r\n"));
}

void TKitBancoAilos::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    const QString arquivo = ConferirArquivoRetorno240(Linhas);

    boleto.DataArquivo = KitCnabLeitura::Data(header, 144, QStringLiteral("DDMMYYYY"));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    const QString cnpj = SomenteNumeros(Copy(header, 19, 14));
    ValidarCedenteRetorno(QString(), QString(), cnpj, false);
    // The account and digit the titles' own numbers begin with.
    const QString conta = SomenteNumeros(Copy(header, 59, 12)) + Copy(header, 71, 1);
    if (boleto.LeCedenteRetorno) {
        TKitCedente& cedente = Cedente();
        cedente.Nome = Trim(Copy(header, 73, 30));
        // The setter reads the kind to tell a CPF from a CNPJ.
        cedente.SetTipoInscricao(Copy(header, 18, 1) == u"1" ? pFisica : pJuridica);
        cedente.SetCNPJCPF(cnpj);
        cedente.SetConta(SomenteNumeros(Copy(header, 60, 11)));
        cedente.SetAgencia(SomenteNumeros(Copy(header, 53, 5)));
        cedente.Convenio = SomenteNumeros(Trim(Copy(header, 33, 20)));
    }

    boleto.ListadeBoletos().Clear();
    namespace T = KitCnabLeitura::SegmentoT240;
    namespace U = KitCnabLeitura::SegmentoU240;
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (Copy(linha, 8, 1) != u"3")
            continue;
        const KitCnabLeitura::TLinhaRetorno l(linha, int(i) + 1, arquivo);
        const QString segmento = l.Texto(T::Segmento);
        if (segmento == u"T") {
            TKitTitulo& t = boleto.CriarTituloNaLista(int(i) + 1);
            titulo = &t;
            t.SeuNumero = Trim(l.Texto(T::SeuNumero));
            t.NumeroDocumento = Trim(l.Texto(T::NumeroDocumento));
            t.SetCarteira(l.Texto(T::Carteira));
            if (const TDateTime vencimento = l.Data(T::Vencimento, QStringLiteral("DDMMYYYY")); vencimento != TDateTime())
                t.SetVencimento(vencimento);
            t.SetValorDocumento(l.Valor(T::ValorTitulo));
            t.SetNossoNumero(SequenciaDoRetorno(l.Texto(T::NossoNumero), conta, int(i) + 1, T::NossoNumero.Posicao,
                                                arquivo));
            t.ValorDespesaCobranca = l.Valor(T::Tarifa);
            t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(StrToIntDef(l.Texto(T::Movimento), 0));
            // Blank and "00" are no reason: the base's reading.
            LerMotivosRejeicao240(linha, t);
        } else if (segmento == u"U" && titulo) {
            TKitTitulo& t = *titulo;
            t.ValorIOF = l.Valor(U::IOF);
            t.ValorAbatimento = l.Valor(U::Abatimento);
            t.ValorDesconto = l.Valor(U::Desconto);
            t.ValorMoraJuros = KitCnabLeitura::Centavos(l.Texto(U::Juros).toLongLong());
            t.ValorOutrosCreditos = l.Valor(U::OutrosCreditos);
            t.ValorRecebido = l.Valor(U::Pago);
            t.DataOcorrencia = l.Data(U::DataOcorrencia, QStringLiteral("DDMMYYYY"));
            t.DataCredito = l.Data(U::Credito, QStringLiteral("DDMMYYYY"));
        }
    }
}
