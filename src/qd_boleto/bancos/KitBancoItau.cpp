#include "KitBancoItau.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoOcorrencias.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

#include <algorithm>
#include <span>
#include <utility>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoItau_impl {

bool Entre(const QString& Carteira, std::span<const char* const> Carteiras) {
    return std::ranges::any_of(Carteiras, [&](const char* c) { return Carteira == QLatin1String(c); });
}

// Wallets whose own-number DAC leaves out branch and account. The manual
// names 126, 131, 146, 150 and 168; 112 is not among them.
bool CarteiraSemAgenciaConta(const QString& Carteira) {
    static constexpr const char* carteiras[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                                "146", "212", "166", "113", "126", "131", "145", "150", "168"};
    return Entre(Carteira, carteiras);
}

// Wallets whose barcode carries "seu número" and the client code instead of
// branch and account.
bool CarteiraComCodigoCliente(const QString& Carteira) {
    static constexpr const char* carteiras[] = {"106", "107", "122", "142", "143", "195", "196", "198"};
    return Entre(Carteira, carteiras);
}

constexpr int TamanhoSeuNumero = 7;
constexpr int TamanhoCodigoCliente = 5;

// Digits only, at most Tamanho of them, or a message naming the field.
QString CampoCodigoCliente(const QString& Valor, int Tamanho, const QString& Campo, const QString& Carteira) {
    const QString texto = Trim(Valor);
    if (texto.isEmpty() || texto.size() > Tamanho || SomenteNumeros(texto) != texto)
        throw EKitBoleto(QStringLiteral("Na carteira %1 do Itaú o %2 vai no código de barras com até %3 dígitos, e "
                                        "\"%4\" não cabe. Informe só números, até %3 dígitos.")
                             .arg(Carteira, Campo)
                             .arg(Tamanho)
                             .arg(Valor));
    return PadLeft(texto, Tamanho);
}

using TEspecie = std::pair<const char*, const char*>;

constexpr TEspecie Especies240[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"ME", "04"}, {"RC", "05"},  {"CTR", "06"}, {"CSG", "07"}, {"DS", "08"},
    {"LC", "09"}, {"ND", "13"}, {"DD", "15"}, {"EC", "16"}, {"CPS", "17"}, {"BDP", "18"},
};

constexpr TEspecie Especies400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"ME", "04"}, {"RC", "05"}, {"CT", "06"}, {"CS", "07"},
    {"DS", "08"}, {"LC", "09"}, {"ND", "13"}, {"DD", "15"}, {"EC", "16"}, {"PS", "17"},
};

} // namespace KitBancoItau_impl

namespace itau = KitBancoItau_impl;

TKitBancoItau::TKitBancoItau(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 7;
    Nome = QStringLiteral("BANCO ITAU SA");
    Numero = 341;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 3;
    TamanhoNumeroDocumento = 10;
    CodigosMoraAceitos = QStringLiteral("123590919305");
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 30;
    DensidadeGravacao = QStringLiteral("0");
    PesoInicialDV = 1;
    PesoFinalDV = 2;
    PesoAtualDV = 2;
}

QString TKitBancoItau::MontarDoctoNossoNumero(TKitTitulo& Titulo) {
    const QString nossoNumero = PadLeft(Titulo.NossoNumero(), TamanhoMaximoNossoNum);
    const QString carteira = Titulo.Carteira();
    CalcDigito.FormulaDigito = 2;
    if (itau::CarteiraSemAgenciaConta(carteira))
        return carteira + nossoNumero;
    const TKitCedente& cedente = Cedente();
    return cedente.Agencia() + cedente.Conta() + carteira + nossoNumero;
}

QString TKitBancoItau::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString carteira = Titulo.Carteira();
    const QString nossoNumero = PadLeft(Titulo.NossoNumero(), 8);
    if (itau::CarteiraComCodigoCliente(carteira)) {
        // Wallet, own number, seu número and client code, with their DAC
        // (modulo 10) and a final 0.
        const QString campo = carteira + nossoNumero + SeuNumeroCodigoBarras(Titulo) + CodigoClienteCodigoBarras(Titulo);
        CalcDigito.Limpar();
        CalcDigito.FormulaDigito = 2;
        CalcDigito.MultIni = 1;
        CalcDigito.MultFim = 2;
        CalcDigito.MultAtu = 2;
        CalcDigito.Documento = campo;
        CalcDigito.Calcular();
        return campo + IntToStr(CalcDigito.DigitoFinal) + u'0';
    }
    const QString digito = CalcularDigitoVerificador(Titulo);
    return carteira + nossoNumero + digito + PadLeft(SomenteNumeros(cedente.Agencia()), TamanhoAgencia)
         + PadLeft(SomenteNumeros(cedente.Conta()), TamanhoConta) + SomenteNumeros(cedente.ContaDigito).right(1)
         + QStringLiteral("000");
}

QString TKitBancoItau::SeuNumeroCodigoBarras(const TKitTitulo& Titulo) {
    return itau::CampoCodigoCliente(Titulo.NumeroDocumento, itau::TamanhoSeuNumero,
                                    QStringLiteral("número do documento (seu número)"), Titulo.Carteira());
}

QString TKitBancoItau::CodigoClienteCodigoBarras(const TKitTitulo& Titulo) {
    return itau::CampoCodigoCliente(Cedente().CodigoCedente, itau::TamanhoCodigoCliente,
                                    QStringLiteral("código do cliente (código do cedente)"), Titulo.Carteira());
}

void TKitBancoItau::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const QString carteira = Titulo.Carteira();
    if (carteira.size() != TamanhoCarteira || SomenteNumeros(carteira) != carteira)
        throw EKitBoleto(QStringLiteral("Carteira \"%1\" inválida para o Itaú: a carteira tem %2 algarismos, como "
                                        "109 ou 112.")
                             .arg(carteira)
                             .arg(TamanhoCarteira));
    if (itau::CarteiraComCodigoCliente(carteira)) {
        SeuNumeroCodigoBarras(Titulo);
        CodigoClienteCodigoBarras(Titulo);
    } else if (SomenteNumeros(Cedente().ContaDigito).size() != 1) {
        throw EKitBoleto(QStringLiteral("O dígito da conta do cedente deve ter 1 algarismo: o código de barras do "
                                        "Itaú o leva logo após a conta."));
    }
}

QString TKitBancoItau::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    QString campo = Titulo.Carteira() + PadLeft(Titulo.NossoNumero(), TamanhoMaximoNossoNum);
    campo.insert(qMin<qsizetype>(3, campo.size()), u'/');
    campo.insert(qMin<qsizetype>(12, campo.size()), u'-');
    return campo + CalcularDigitoVerificador(Titulo);
}

QString TKitBancoItau::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    return c.Agencia() + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TKitBancoItau::EspecieDocToCodigo(const TKitTitulo& Titulo) {
    if (LayoutRemessa() == c240) {
        for (const auto& [sigla, codigo] : itau::Especies240)
            if (Titulo.EspecieDoc.compare(QLatin1String(sigla), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(codigo);
        return QStringLiteral("99");
    }
    const QString especie = Trim(Titulo.EspecieDoc);
    for (const auto& [sigla, codigo] : itau::Especies400)
        if (especie == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return QStringLiteral("99");
}

QString TKitBancoItau::CodigoToEspecie(int Codigo) {
    if (Codigo == 0)
        return QStringLiteral("99");
    for (const auto& [sigla, codigo] : itau::Especies400)
        if (QString::fromLatin1(codigo).toInt() == Codigo)
            return QString::fromLatin1(sigla);
    return QStringLiteral("DV");
}

QString TKitBancoItau::TipoSacadoToCodigo(const TKitTitulo& Titulo) {
    switch (Titulo.Sacado.Pessoa) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

QString TKitBancoItau::CodigoInscricaoRemessa400(const TKitTitulo& Titulo) {
    const QString avalista = SomenteNumeros(Titulo.Sacado.SacadoAvalista.CNPJCPF);
    if (LayoutRemessa() == c400 && !avalista.isEmpty())
        return avalista.size() == 11 ? QStringLiteral("3") : avalista.size() == 14 ? QStringLiteral("4") : QStringLiteral("9");
    switch (Cedente().TipoInscricao()) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

QString TKitBancoItau::InstrucaoProtesto400(const TKitTitulo& Titulo) {
    const TDateTime vencimento = Titulo.Vencimento();
    if (Titulo.DataProtesto() != TDateTime() && Titulo.DataProtesto() > vencimento) {
        switch (Titulo.TipoDiasProtesto()) {
        case diCorridos: return QStringLiteral("81");
        case diUteis: return QStringLiteral("82");
        }
        return QString();
    }
    if (Titulo.DataNegativacao() != TDateTime() && Titulo.DataNegativacao() > vencimento)
        return QStringLiteral("66");
    return QString();
}

QString TKitBancoItau::AplicarInstrucaoProtesto400(TKitTitulo& Titulo) {
    const QString instrucao = InstrucaoProtesto400(Titulo);
    if (!instrucao.isEmpty() && PadLeft(Trim(Titulo.Instrucao1), 2) == u"00")
        Titulo.Instrucao1 = instrucao;
    return instrucao;
}

void TKitBancoItau::DefinirDadosProtesto(const TKitTitulo& Titulo) {
    const QString codigo = CodigoProtestoNegativacao(Titulo);
    if (codigo == u"7") {
        DataProtestoAtual = Titulo.DataNegativacao();
        DiasProtestoAtual = IntToStr(Titulo.DiasDeNegativacao());
    } else if (codigo == u"0" && Titulo.DataLimitePagto != TDateTime()) {
        DataProtestoAtual = Titulo.DataLimitePagto;
        DiasProtestoAtual = IntToStr(DiasEntre(Titulo.Vencimento(), Titulo.DataLimitePagto));
    } else if (codigo != u"3" && codigo != u"8") {
        DataProtestoAtual = Titulo.DataProtesto();
        DiasProtestoAtual = IntToStr(Titulo.DiasDeProtesto());
    } else {
        DataProtestoAtual = TDateTime();
        DiasProtestoAtual = QStringLiteral("0");
    }
}

QString TKitBancoItau::DiasProtestoCampo(const TKitTitulo& Titulo) const {
    if (DataProtestoAtual != TDateTime() && DataProtestoAtual > Titulo.Vencimento())
        return PadLeft(DiasProtestoAtual, 2);
    return QStringLiteral("00");
}

QString TKitBancoItau::ExtrairNossoNumeroRetorno(const QString& Linha) {
    TamanhoMaximoNossoNum = KitBanco()->KitBoleto()->LerNossoNumeroCompleto ? 9 : 8;
    return Copy(Linha, PosicaoNossoNumeroRetorno(), TamanhoMaximoNossoNum);
}

int TKitBancoItau::PosicaoNossoNumeroRetorno() {
    namespace R = KitBancoItauRetorno;
    return (LayoutRemessa() == c240 ? R::NossoNumero240 : R::NossoNumero400).Posicao;
}
int TKitBancoItau::PosicaoCarteiraRetorno() {
    namespace R = KitBancoItauRetorno;
    return (LayoutRemessa() == c240 ? R::Carteira240 : R::Carteira400).Posicao;
}

QString TKitBancoItau::ConvenioFormatado(int Tamanho) { return QString(Tamanho, u' '); }
QString TKitBancoItau::AgenciaDigitoFormatado() { return QStringLiteral(" "); }
QString TKitBancoItau::ContaDigitoFormatado() { return QStringLiteral(" "); }
QString TKitBancoItau::DigitoAgenciaContaFormatado() { return PadLeft(Cedente().ContaDigito, 1); }

QString TKitBancoItau::ReservadoHeaderArquivo240() {
    return QString(54, u' ') + QStringLiteral("000") + QString(12, u' ');
}

void TKitBancoItau::ValidarDigitoAgencia() {}
void TKitBancoItau::ValidarIndicadorSituacao() {}

TKitTipoOcorrencia TKitBancoItau::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    using T = TKitTipoOcorrencia;
    static constexpr KitBoletoOcorrencias::TMovimentoRemessa movimentos[] = {
        {2, T::RemessaBaixar},
        {4, T::RemessaConcederAbatimento},
        {5, T::RemessaCancelarAbatimento},
        {6, T::RemessaAlterarVencimento},
        {7, T::RemessaAlterarUsoEmpresa},
        {8, T::RemessaAlterarSeuNumero},
        {9, T::RemessaProtestar},
        {10, T::RemessaCancelarInstrucaoProtesto},
        {11, T::RemessaProtestoFinsFalimentares},
        {18, T::RemessaCancelarInstrucaoProtestoBaixa},
        {30, T::RemessaExcluirSacadorAvalista},
        {31, T::RemessaOutrasAlteracoes},
        {34, T::RemessaBaixaPorPagtoDiretoCedente},
        {35, T::RemessaCancelarInstrucao},
        {37, T::RemessaAlterarVencimentoSustarProtesto},
        {38, T::RemessaCedenteDiscordaSacado},
        {47, T::RemessaCedenteSolicitaDispensaJuros},
        {49, T::RemessaAlterarOutrosDados},
        {71, T::RemessaBoletoHibrido},
    };
    return KitBoletoOcorrencias::TipoRemessa(movimentos, CodOcorrencia);
}

QString TKitBancoItau::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    using T = TKitTipoOcorrencia;
    struct TCodigo {
        T Tipo;
        const char* Codigo400;
        const char* Codigo240;
    };
    static constexpr TCodigo codigos[] = {
        {T::RemessaBaixar, "02", "02"},
        {T::RemessaConcederAbatimento, "04", "04"},
        {T::RemessaCancelarAbatimento, "05", "05"},
        {T::RemessaAlterarVencimento, "06", "06"},
        {T::RemessaProtestar, "09", "01"},
        {T::RemessaSustarProtesto, "18", "18"},
        {T::RemessaCancelarInstrucaoProtesto, "01", "10"},
        {T::RemessaAlterarSeuNumero, "08", "01"},
        {T::RemessaAlterarUsoEmpresa, "07", "01"},
        {T::RemessaNaoProtestar, "10", "01"},
        {T::RemessaProtestoFinsFalimentares, "11", "01"},
        {T::RemessaBaixaPorPagtoDiretoCedente, "34", "01"},
        {T::RemessaCancelarInstrucao, "35", "01"},
        {T::RemessaAlterarVencSustarProtesto, "37", "01"},
        {T::RemessaCedenteDiscordaSacado, "38", "01"},
        {T::RemessaCedenteSolicitaDispensaJuros, "47", "01"},
        {T::RemessaOutrasAlteracoes, "31", "01"},
        {T::RemessaBoletoHibrido, "71", "01"},
    };
    for (const TCodigo& c : codigos)
        if (c.Tipo == TipoOcorrencia)
            return QString::fromLatin1(LayoutRemessa() == c240 ? c.Codigo240 : c.Codigo400);
    return QStringLiteral("01");
}

void RegistrarKitBancoItau() {
    TKitBanco::RegistrarLayout(cobItau, &TKitBanco::CriarLayout<TKitBancoItau>);
}
