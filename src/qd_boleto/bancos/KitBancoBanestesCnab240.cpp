// Banestes CNAB 240: one batch with segments P, Q, R and S per title, the
// trailer's totals by wallet group, and the return reader (segments T, U).
#include "KitBancoBanestes.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <array>
#include <vector>

using namespace KitBoletoUtil;

namespace KitBancoBanestesCnab240_impl {

constexpr int Cnab = 240;
const QString Quebra = QStringLiteral("\r\n");

// The bank's species codes are their positions in this list, from 1.
constexpr std::array Especies = {"CH",  "DM", "DMI", "DS", "DSI", "DR",  "LC", "NCC", "NCE", "NCI", "NCR", "NP",
                                 "NPR", "TM", "TS",  "NS", "RC",  "FAT", "ND", "AP",  "ME",  "PC",  "NF",  "DD"};

// Compared exactly, case included; "99" when missing.
QString CodigoEspecie(const QString& Especie) {
    for (size_t i = 0; i < Especies.size(); ++i)
        if (Especie == QLatin1String(Especies[i])) return CnabNumero(qint64(i) + 1, 2, "Espécie do Título");
    return QStringLiteral("99");
}

QString EspecieRetorno(int Codigo) {
    if (Codigo >= 1 && Codigo <= int(Especies.size())) return QString::fromLatin1(Especies[size_t(Codigo) - 1]);
    return Codigo == 32 ? QStringLiteral("BDP") : QString();
}

QString CodigoCarteira(const QString& Carteira) {
    switch (StrToIntDef(Carteira, -1)) {
        case 1:
        case 11:
            return QStringLiteral("1");
        case 13:
            return QStringLiteral("3");
        default:
            return PadRight(Carteira.left(1), 1);
    }
}

QString CodigoEmissao(TKitResponEmissao Respon) {
    return Respon == tbCliEmite     ? QStringLiteral("2")
           : Respon == tbBancoEmite ? QStringLiteral("1")
                                    : QStringLiteral("4");
}

QString CodigoNegativacao(TKitCodigoNegativacao Codigo) {
    switch (Codigo) {
        case 1:
            return QStringLiteral("1");
        case 2:
            return QStringLiteral("2");
        case 3:
            return QStringLiteral("3");
        case 6:
            return QStringLiteral("9");
        default:
            return QStringLiteral("0");
    }
}

QString Mensagens(const QStringList& Mensagem, int Primeira, int Quantas) {
    QString texto;
    for (int i = Primeira; i < Primeira + Quantas; ++i) texto += PadRight(Mensagem.value(i), 40);
    return texto;
}

QString CodigoInscricao(const TKitCedente& Cedente) {
    return Cedente.TipoInscricao() == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
}

// ---- Return reading --------------------------------------------------------------

// Segment T where the bank's layout differs from FEBRABAN's.
namespace RetornoT {
using namespace KitCnabLeitura::SegmentoT240;
using KitCnabLeitura::TCampoRetorno;
constexpr TCampoRetorno NossoNumero{38, 8, "Nosso Número", tcnNumero};
constexpr TCampoRetorno Especie{222, 2, "Espécie", tcnNumero};
}  // namespace RetornoT

constexpr KitCnabLeitura::TCampoRetorno ContaHeader{59, 12, "Conta Corrente", KitCnabRegistro::tcnNumero};

// The amounts of T and U are every reader's checks.
constexpr KitCnabLeitura::TCampoRetorno NumericosT[] = {RetornoT::Movimento, RetornoT::NossoNumero};

TDateTime Data(const QString& Linha, int Posicao, TDateTime SeInvalida) {
    try {
        return StrToDateTimeMask(Copy(Linha, Posicao, 8), QStringLiteral("DDMMYYYY"));
    } catch (const EConvertError&) {
        return SeInvalida;
    }
}

bool Tipo(const QString& Linha, QChar Registro) { return Linha.size() >= 8 && Linha.at(7) == Registro; }

bool Segmento(const QString& Linha, QChar Letra) {
    return Tipo(Linha, u'3') && Linha.size() >= 14 && Linha.at(13) == Letra;
}

struct TLeitor {
    const QString& Linha;
    int Linha1;

    qint64 Numero(const KitCnabLeitura::TCampoRetorno& Campo) const {
        return TKitBancoBanestes::NumeroRetorno(Linha, Linha1, Campo.Posicao, Campo.Tamanho, Cnab);
    }
    Currency Valor(const KitCnabLeitura::TCampoRetorno& Campo) const {
        return Currency::FromUnits(Numero(Campo) * 100);
    }
    QString Texto(const KitCnabLeitura::TCampoRetorno& Campo) const { return Copy(Linha, Campo.Posicao, Campo.Tamanho); }
};

void LerSegmentoT(TKitBancoBanestes& Banco, const TLeitor& L, TDateTime DataArquivo, TKitTitulo& T) {
    namespace R = RetornoT;
    const QString& linha = L.Linha;
    const TKitTipoOcorrencia tipo = Banco.CodigoOcorrenciaToTipo(int(L.Numero(R::Movimento)));
    T.OcorrenciaOriginal.Tipo = tipo;
    T.SetNossoNumero(L.Texto(R::NossoNumero));
    T.SetCarteira(L.Texto(R::Carteira));
    T.NumeroDocumento = Trim(L.Texto(R::NumeroDocumento));
    T.SetVencimento(Data(linha, R::Vencimento.Posicao, DataArquivo));
    T.SetValorDocumento(L.Valor(R::ValorTitulo));
    T.SeuNumero = Trim(L.Texto(R::SeuNumero));
    T.ValorDespesaCobranca = L.Valor(R::Tarifa);
    TKitSacado& sacado = T.Sacado;
    const QString pessoa = Copy(linha, 133, 1);
    sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
    sacado.CNPJCPF = sacado.Pessoa == pFisica     ? Copy(linha, 138, 11)
                     : sacado.Pessoa == pJuridica ? Copy(linha, 135, 14)
                                                  : Trim(Copy(linha, 134, 15));
    sacado.NomeSacado = Copy(linha, 149, 40);
    for (int posicao = 214; posicao <= 220; posicao += 2) {
        const QString motivo = Copy(linha, posicao, 2);
        if (Trim(motivo).isEmpty()) continue;
        T.MotivoRejeicaoComando.append(motivo);
        T.DescricaoMotivoRejeicaoComando.append(Banco.CodigoMotivoToDescricao(tipo, StrToIntDef(motivo, 0)));
    }
    T.EspecieDoc = EspecieRetorno(StrToIntDef(L.Texto(R::Especie), -1));
}

void LerSegmentoU(const TLeitor& L, TDateTime DataArquivo, TKitTitulo& T) {
    namespace U = KitCnabLeitura::SegmentoU240;
    T.ValorMoraJuros = KitCnabLeitura::Centavos(L.Numero(U::Juros));
    T.ValorDesconto = L.Valor(U::Desconto);
    T.ValorAbatimento = L.Valor(U::Abatimento);
    T.ValorIOF = L.Valor(U::IOF);
    T.ValorPago = L.Valor(U::Pago);
    T.ValorRecebido = L.Valor(U::Liquido);
    T.ValorOutrasDespesas = L.Valor(U::OutrasDespesas);
    T.ValorOutrosCreditos = L.Valor(U::OutrosCreditos);
    T.DataOcorrencia = Data(L.Linha, U::DataOcorrencia.Posicao, DataArquivo);
    // Zeros until the bank credits the amount: no date, not the file's.
    T.DataCredito = KitCnabLeitura::Data(L.Linha, U::Credito.Posicao, QStringLiteral("DDMMYYYY"));
}

}  // namespace KitBancoBanestesCnab240_impl

namespace bn240 = KitBancoBanestesCnab240_impl;

QString TKitBancoBanestes::GerarRegistroHeader240(int NumeroRemessa) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const TDateTime agora = Now();
    const QString inscricao = bn240::CodigoInscricao(cedente);
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), bn240::Cnab,
        {Inteiro(1, 3, "Banco", 21), Zeros(4, 4, "Lote"), Inteiro(8, 1, "Registro", 0), Brancos(9, 9),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Inscrição", cedente.CNPJCPF()),
         Brancos(33, 20, "Convênio"), Zeros(53, 5, "Agência"), Brancos(58, 1, "Dígito da Agência"),
         Digitos(59, 12, "Conta", cedente.Conta()), Fixo(71, 1, "Dígito da Conta", QStringLiteral("0")),
         Fixo(72, 1, "Dígito da Agência/Conta", QStringLiteral("0")), Texto(73, 30, "Nome da Empresa", cedente.Nome),
         Texto(103, 30, "Nome do Banco", QStringLiteral("BANESTES")), Brancos(133, 10),
         Inteiro(143, 1, "Código Remessa", 1), Data(144, 8, "Data de Geração", agora),
         Fixo(152, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), agora)),
         Inteiro(158, 6, "Seqüência (NSA)", NumeroRemessa), Inteiro(164, 3, "Versão do Layout", LayoutVersaoArquivo),
         Zeros(167, 5, "Densidade"), Texto(172, 20, "Para Uso Reservado do Banco", QStringLiteral("REMESSA")),
         Brancos(192, 20, "Para Uso Reservado da Empresa"), Brancos(212, 29)});
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), bn240::Cnab,
        {Inteiro(1, 3, "Banco", 21), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 1),
         Fixo(9, 1, "Operação", QStringLiteral("R")), Inteiro(10, 2, "Serviço", 1), Brancos(12, 2),
         Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Inscrição", cedente.CNPJCPF()),
         Brancos(34, 20, "Convênio"), Zeros(54, 5, "Agência"), Brancos(59, 1, "Dígito da Agência"),
         Digitos(60, 12, "Conta", cedente.Conta()), Fixo(72, 1, "Dígito da Conta", QStringLiteral("0")),
         Brancos(73, 1, "Dígito da Agência/Conta"), Texto(74, 30, "Nome da Empresa", cedente.Nome),
         Brancos(104, 80, "Mensagens"), Inteiro(184, 8, "Número Remessa", NumeroRemessa),
         Data(192, 8, "Data de Gravação", agora), Zeros(200, 8, "Data do Crédito"), Brancos(208, 33)});
    FRegistrosLote = 0;
    FCarteira01 = {};
    FCarteira13 = {};
    FCarteiraSimples = {};
    return arquivo + bn240::Quebra + lote;
}

QString TKitBancoBanestes::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    const QString carteira = Titulo.Carteira();
    TTotalCarteira& grupo = carteira == u"01"                                     ? FCarteira01
                            : carteira == u"13" || StrToIntDef(carteira, -1) == 3 ? FCarteira13
                                                                                  : FCarteiraSimples;
    ++grupo.Titulos;
    grupo.Valor += Titulo.ValorDocumento();

    const QString movimento = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    // Every segment starts with the same control fields, numbered in the batch.
    const auto segmento = [&](const char* Nome, QChar Letra, std::initializer_list<TCampoCnab> Campos) {
        ++FRegistrosLote;
        std::vector<TCampoCnab> campos{Inteiro(1, 3, "Banco", 21),
                                       Inteiro(4, 4, "Lote", 1),
                                       Inteiro(8, 1, "Registro", 3),
                                       Inteiro(9, 5, "Nº do Registro", FRegistrosLote),
                                       Fixo(14, 1, "Segmento", QString(Letra)),
                                       Brancos(15, 1),
                                       Digitos(16, 2, "Código de Movimento", movimento)};
        campos.insert(campos.end(), Campos);
        return MontarRegistro(QString::fromUtf8(Nome), bn240::Cnab, campos);
    };
    const bool baixa = Titulo.DataBaixa != TDateTime() && Titulo.DataBaixa > Titulo.Vencimento();
    const QString codigoMora = CodigoMoraJuros(Titulo).left(1);
    const QString codigoDesconto = CodigoDescontoFebraban(Titulo.TipoDesconto, Titulo.ValorDesconto, Titulo.DataDesconto);
    // A protest date without a code of its own protests as the slip says: after its days.
    const bool protestoProprio = Titulo.CodigoNegativacao != 0 || PrazoProtestoFebraban(Titulo) == 0;

    const QString p = segmento(
        "Segmento P", u'P',
        {Zeros(18, 5, "Agência"), Brancos(23, 1, "Dígito da Agência"), Digitos(24, 12, "Conta", cedente.Conta()),
         Fixo(36, 1, "Dígito da Conta", QStringLiteral("0")), Brancos(37, 1, "Dígito da Agência/Conta"),
         Digitos(38, 10, "Nosso Número", Titulo.NossoNumero() + CalcularDigitoVerificador(Titulo)), Brancos(48, 10),
         Codigo(58, 1, "Carteira", bn240::CodigoCarteira(carteira)), Inteiro(59, 1, "Cadastramento", 1),
         Brancos(60, 1, "Tipo de Documento"), Fixo(61, 1, "Emissão do Boleto", bn240::CodigoEmissao(cedente.ResponEmissao)),
         Fixo(62, 1, "Distribuição do Boleto", Titulo.EmitidoPeloBanco ? QStringLiteral("1") : QStringLiteral("2")),
         Codigo(63, 15, "Número do Documento", Titulo.NumeroDocumento), Data(78, 8, "Vencimento", Titulo.Vencimento()),
         Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()), Zeros(101, 5, "Agência Cobradora"),
         Fixo(106, 1, "Dígito da Agência Cobradora", QStringLiteral("0")),
         Digitos(107, 2, "Espécie", bn240::CodigoEspecie(Titulo.EspecieDoc)),
         Fixo(109, 1, "Aceite", Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N")),
         Data(110, 8, "Data de Emissão", Titulo.DataDocumento), Digitos(118, 1, "Código do Juros", codigoMora),
         Data(119, 8, "Data do Juros", codigoMora == u"3" ? TDateTime() : Titulo.DataMoraJuros),
         CampoMoraJuros(127, 15, "Juros", Titulo, JurosEmTaxa(Titulo, codigoMora)),
         Digitos(142, 1, "Código do Desconto", codigoDesconto),
         Data(143, 8, "Data do Desconto",
              codigoDesconto == u"1" || codigoDesconto == u"2" ? Titulo.DataDesconto : TDateTime()),
         Valor(151, 15, "Desconto", Titulo.ValorDesconto), Valor(166, 15, "IOF", Titulo.ValorIOF),
         Valor(181, 15, "Abatimento", Titulo.ValorAbatimento), Codigo(196, 25, "Uso da Empresa", Titulo.SeuNumero),
         Fixo(221, 1, "Código para Protesto",
              protestoProprio ? bn240::CodigoNegativacao(Titulo.CodigoNegativacao) : CodigoProtestoFebraban(Titulo)),
         Inteiro(222, 2, "Prazo para Protesto", protestoProprio ? Titulo.DiasDeProtesto() : PrazoProtestoFebraban(Titulo)), Inteiro(224, 1, "Código para Baixa", baixa ? 1 : 2),
         Inteiro(225, 3, "Prazo para Baixa", baixa ? DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa) : 0),
         Inteiro(228, 2, "Código da Moeda", 9), Zeros(230, 10, "Contrato"), Brancos(240, 1)});

    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString q = segmento(
        "Segmento Q", u'Q',
        {Inteiro(18, 1, "Tipo de Inscrição", sacado.Pessoa == pJuridica ? 2 : 1),
         Digitos(19, 15, "Inscrição", sacado.CNPJCPF), Texto(34, 40, "Nome", sacado.NomeSacado),
         Texto(74, 40, "Endereço", sacado.Logradouro), Texto(114, 15, "Bairro", sacado.Bairro),
         Digitos(129, 8, "CEP", sacado.CEP), Texto(137, 15, "Cidade", sacado.Cidade), Texto(152, 2, "UF", sacado.UF),
         Inteiro(154, 1, "Tipo de Inscrição do Avalista",
                avalista.Pessoa == pFisica ? 1 : avalista.Pessoa == pJuridica ? 2 : 0),
         Digitos(155, 15, "Inscrição do Avalista", avalista.CNPJCPF),
         Texto(170, 40, "Nome do Avalista", avalista.NomeAvalista), Zeros(210, 3, "Banco Correspondente"),
         Brancos(213, 6), Zeros(219, 4, "Nosso Nº no Banco Correspondente"), Brancos(223, 18)});

    // The title has no fine kind of its own: a fixed amount is the first.
    const QString r = segmento(
        "Segmento R", u'R',
        {Digitos(18, 1, "Código do Desconto 2", TipoDescontoToCodigo(Titulo.TipoDesconto2)),
         Data(19, 8, "Data do Desconto 2",
              Titulo.TipoDesconto2 == 0 || Titulo.TipoDesconto2 == 7 ? TDateTime() : Titulo.DataDesconto2),
         Valor(27, 15, "Desconto 2", Titulo.ValorDesconto2), Zeros(42, 1, "Código do Desconto 3"),
         Zeros(43, 8, "Data do Desconto 3"), Zeros(51, 15, "Desconto 3"),
         Inteiro(66, 1, "Código da Multa", Titulo.MultaValorFixo ? 1 : 2), Data(67, 8, "Data da Multa", Titulo.DataMulta),
         Taxa(75, 15, "Multa", Titulo.PercentualMulta), Brancos(90, 10, "Informação ao Pagador"),
         Texto(100, 40, "Mensagem 3", Titulo.Mensagem.value(0)), Texto(140, 40, "Mensagem 4", Titulo.Mensagem.value(1)),
         Brancos(180, 20), Zeros(200, 8, "Código de Ocorrência do Pagador"), Zeros(208, 3, "Banco do Débito"),
         Zeros(211, 5, "Agência do Débito"), Brancos(216, 1, "Dígito da Agência do Débito"),
         Zeros(217, 12, "Conta do Débito"), Fixo(229, 2, "Dígitos da Conta do Débito", QStringLiteral("00")),
         Zeros(231, 1, "Aviso para Débito Automático"), Brancos(232, 9)});

    const QString s = segmento("Segmento S", u'S',
                               {Inteiro(18, 1, "Tipo de Impressão", 3),
                                Texto(19, 200, "Mensagens", bn240::Mensagens(Titulo.Mensagem, 0, 5)),
                                Brancos(219, 22)});
    return p + bn240::Quebra + q + bn240::Quebra + r + bn240::Quebra + s;
}

QString TKitBancoBanestes::GerarRegistroTrailler240(const QStringList&) {
    using namespace KitCnabRegistro;
    // The bank keeps its totals by wallet group, each followed by three zeros.
    const QString lote = MontarRegistro(
        QStringLiteral("Trailer de Lote"), bn240::Cnab,
        {Inteiro(1, 3, "Banco", 21), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 5), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Registros", FRegistrosLote + 2),
         Inteiro(24, 6, "Títulos em Cobrança Simples", FCarteiraSimples.Titulos),
         Valor(30, 17, "Valor em Cobrança Simples", FCarteiraSimples.Valor), Zeros(47, 3, "Complemento"),
         Zeros(50, 6, "Títulos em Cobrança Vinculada"), Zeros(56, 17, "Valor em Cobrança Vinculada"),
         Zeros(73, 3, "Complemento"), Inteiro(76, 6, "Títulos das Carteiras 13 e 3", FCarteira13.Titulos),
         Valor(82, 17, "Valor das Carteiras 13 e 3", FCarteira13.Valor), Zeros(99, 3, "Complemento"),
         Inteiro(102, 6, "Títulos da Carteira 01", FCarteira01.Titulos),
         Valor(108, 17, "Valor da Carteira 01", FCarteira01.Valor), Zeros(125, 3, "Complemento"), Brancos(128, 113)});
    // One batch: the file header and trailer around the batch's header,
    // details and trailer (FEBRABAN 240, the file trailer's counts).
    const QString arquivo = MontarRegistro(
        QStringLiteral("Trailer de Arquivo"), bn240::Cnab,
        {Inteiro(1, 3, "Banco", 21), Inteiro(4, 4, "Lote", 9999), Inteiro(8, 1, "Registro", 9), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Lotes", 1), Inteiro(24, 6, "Quantidade de Registros", FRegistrosLote + 4),
         Zeros(30, 6, "Quantidade de Contas para Conciliação"), Brancos(36, 205)});
    return lote + bn240::Quebra + arquivo;
}

void TKitBancoBanestes::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    if (Linhas.isEmpty()) throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral(" está vazio."));
    TKitCedente& cedente = Cedente();

    // Every line is checked first: a refused file changes nothing. The batch
    // trailer keeps its titles and value by wallet group, each 26 positions
    // apart (simple, bound, wallets 13 and 3, wallet 01), as the trailer
    // GerarRegistroTrailler240 writes.
    static constexpr KitCnabLeitura::TTotaisLote240 totais{{24, 50, 76, 102}, {30, 56, 82, 108}};
    KitCnabLeitura::ConferirRetorno240(Linhas, QStringLiteral("um retorno CNAB 240 do Banestes"), &totais);
    KitCnabLeitura::ConferirDatas(Linhas, KitCnabLeitura::Datas240, QStringLiteral("um retorno CNAB 240 do Banestes"));
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        const bn240::TLeitor leitor{linha, int(i) + 1};
        if (bn240::Tipo(linha, u'0')) {
            if (StrToIntDef(Copy(linha, 1, 3), -1) != Numero)
                throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo do ") + Nome);
            if (boleto.LeCedenteRetorno) {
                leitor.Numero(bn240::ContaHeader);
            } else {
                if (StrToInt64Def(Copy(linha, 19, 14), 0) != StrToInt64Def(SomenteNumeros(cedente.CNPJCPF()), -1))
                    throw EKitBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido."));
                if (StrToInt64Def(Copy(linha, 59, 12), 0) != StrToInt64Def(SomenteNumeros(cedente.Conta()), -1))
                    throw EKitBoleto(QStringLiteral("Conta do arquivo inválida."));
            }
        } else if (bn240::Tipo(linha, u'1')) {
            if (Copy(linha, 9, 1) != u"T")
                throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno."));
        } else if (bn240::Segmento(linha, u'T')) {
            for (const KitCnabLeitura::TCampoRetorno& campo : bn240::NumericosT) leitor.Numero(campo);
        }
    }

    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        const bn240::TLeitor leitor{linha, int(i) + 1};
        if (bn240::Tipo(linha, u'0')) {
            if (boleto.LeCedenteRetorno) {
                // The number's validator may refuse it: the assignor stays as it was.
                const TKitPessoaCedente tipoAnterior = cedente.TipoInscricao();
                const bool fisica = Copy(linha, 18, 1) == u"1";
                cedente.SetTipoInscricao(fisica ? pFisica : pJuridica);
                try {
                    cedente.SetCNPJCPF(fisica ? Copy(linha, 22, 11) : Copy(linha, 19, 14));
                } catch (...) {
                    cedente.SetTipoInscricao(tipoAnterior);
                    throw;
                }
                cedente.SetConta(IntToStr(leitor.Numero(bn240::ContaHeader)));
                cedente.Nome = Copy(linha, 73, 30);
            }
            boleto.DataArquivo = bn240::Data(linha, 144, Date());
            boleto.ListadeBoletos().Clear();
            titulo = nullptr;
        } else if (bn240::Segmento(linha, u'T')) {
            titulo = &boleto.CriarTituloNaLista(int(i) + 1);
            bn240::LerSegmentoT(*this, leitor, boleto.DataArquivo, *titulo);
        } else if (bn240::Segmento(linha, u'U') && titulo) {
            bn240::LerSegmentoU(leitor, boleto.DataArquivo, *titulo);
        }
    }
}
