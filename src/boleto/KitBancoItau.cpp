#include "KitBancoItau.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

#include <utility>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoItau_impl {

// Wallets whose own-number document leaves out branch and account.
bool CarteiraSemAgenciaConta(const QString& Carteira) {
    static constexpr const char* carteiras[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                                "112", "212", "166", "113", "126", "131", "145", "150", "168"};
    for (const char* c : carteiras)
        if (Carteira == QLatin1String(c))
            return true;
    return false;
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
    const QString digito = CalcularDigitoVerificador(Titulo);
    return Titulo.Carteira() + PadLeft(Titulo.NossoNumero(), 8) + digito
         + SomenteNumeros(cedente.Agencia() + cedente.Conta() + cedente.ContaDigito) + QStringLiteral("000");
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

int TKitBancoItau::PosicaoNossoNumeroRetorno() { return LayoutRemessa() == c240 ? 41 : 86; }
int TKitBancoItau::PosicaoCarteiraRetorno() { return LayoutRemessa() == c240 ? 38 : 83; }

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
    switch (CodOcorrencia) {
    case 2: return T::RemessaBaixar;
    case 4: return T::RemessaConcederAbatimento;
    case 5: return T::RemessaCancelarAbatimento;
    case 6: return T::RemessaAlterarVencimento;
    case 7: return T::RemessaAlterarUsoEmpresa;
    case 8: return T::RemessaAlterarSeuNumero;
    case 9: return T::RemessaProtestar;
    case 10: return T::RemessaCancelarInstrucaoProtesto;
    case 11: return T::RemessaProtestoFinsFalimentares;
    case 18: return T::RemessaCancelarInstrucaoProtestoBaixa;
    case 30: return T::RemessaExcluirSacadorAvalista;
    case 31: return T::RemessaOutrasAlteracoes;
    case 34: return T::RemessaBaixaPorPagtoDiretoCedente;
    case 35: return T::RemessaCancelarInstrucao;
    case 37: return T::RemessaAlterarVencimentoSustarProtesto;
    case 38: return T::RemessaCedenteDiscordaSacado;
    case 47: return T::RemessaCedenteSolicitaDispensaJuros;
    case 49: return T::RemessaAlterarOutrosDados;
    case 71: return T::RemessaBoletoHibrido;
    default: return T::RemessaRegistrar;
    }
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
