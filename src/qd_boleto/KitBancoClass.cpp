#include "KitBancoClass.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreString.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

using namespace KitBoletoUtil;

namespace {

QString Zeros(const QString& Formato) {
    return QString(Formato.size(), u'0');
}

QString DataOuZeros(bool Usar, TDateTime Data, const QString& Formato) {
    return Usar && Data != TDateTime() ? FormatDateTime(Formato, Data) : Zeros(Formato);
}

// A two-character instruction code, "00" meaning protest ("06").
QString Instrucao(const QString& Codigo) {
    return PadLeft(Trim(Codigo), 2);
}

void Exigir(const QString& Valor, const char* Mensagem) {
    if (Valor.isEmpty())
        throw EKitBoleto(QString::fromUtf8(Mensagem));
}

QString DoisDigitos(int Dias) {
    return PadLeft(IntToStr(Dias), 2);
}

} // namespace

TKitBancoClass::TKitBancoClass(TKitBanco* AOwner) : FKitBanco(AOwner) {}

TKitCedente& TKitBancoClass::Cedente() const {
    return FKitBanco->KitBoleto()->Cedente();
}

TKitLayoutRemessa TKitBancoClass::LayoutRemessa() const {
    return FKitBanco->KitBoleto()->LayoutRemessa;
}

QString TKitBancoClass::GetLocalPagamento() {
    return QStringLiteral("Pagar preferencialmente nas agencias do %1").arg(Nome);
}

QString TKitBancoClass::CalcularDigitoCodigoBarras(const QString& CodigoBarras) {
    CalcDigito.Limpar();
    CalcDigito.Documento = CodigoBarras;
    CalcDigito.Calcular();
    const int digito = CalcDigito.DigitoFinal;
    // The barcode's digit is never 0: remainders 0 and 1 give 1.
    return digito >= 1 && digito <= 9 ? IntToStr(digito) : QStringLiteral("1");
}

QString TKitBancoClass::CalcularFatorVencimento(TDateTime DataVencimento) {
    if (DataVencimento == TDateTime())
        return QStringLiteral("0000");
    const qint64 dias = Trunc(DataVencimento) - Trunc(EncodeDate(2000, 7, 3));
    // FEBRABAN's factors run from 1000 to 9999 and start again at 1000 every
    // 9000 days (22/02/2025); an earlier date has no factor, and what it
    // would give ("0510") reads as a due date of another cycle.
    if (dias < 0)
        throw EKitBoleto(QStringLiteral("Vencimento %1 anterior a 03/07/2000: a data não tem fator de vencimento "
                                        "FEBRABAN; nenhum código de barras foi montado.")
                             .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataVencimento)));
    return PadLeft(IntToStr(dias % 9000 + 1000), 4);
}

QString TKitBancoClass::FormatarValorMoraJuros(int Tamanho, const TKitTitulo& Titulo) {
    const qint64 digitos = CodigoMoraJuros(Titulo) == u"2"
                               ? KitCnabRegistro::DigitosTaxa(Titulo.TaxaMoraJuros, CasasDecimaisMoraJuros)
                               : KitCnabRegistro::DigitosValor(Titulo.ValorMoraJuros, CasasDecimaisMoraJuros);
    return PadLeft(IntToStr(digitos), Tamanho);
}

bool TKitBancoClass::JurosEmTaxa(const TKitTitulo& Titulo, const QString& Codigo, QStringView Valor, QStringView Taxa) {
    if (Codigo == Taxa) return true;
    if (Codigo == Valor) return false;
    return Titulo.MoraEmTaxa();
}

void TKitBancoClass::ConferirMoraJuros(int Posicao, const char* Nome, const TKitTitulo& Titulo, bool EmTaxa) const {
    const bool soNoOutro = EmTaxa ? Titulo.TaxaMoraJuros == 0 && Titulo.ValorMoraJuros != Currency()
                                  : Titulo.ValorMoraJuros == Currency() && Titulo.TaxaMoraJuros != 0;
    if (soNoOutro)
        throw EKitBoleto(
            QStringLiteral("Remessa do %1, título %2: o campo \"%3\" (posição %4) leva juros em %5, e o título os "
                           "traz em %6; nenhum arquivo foi gravado.")
                .arg(this->Nome, Titulo.NumeroDocumento, QString::fromUtf8(Nome))
                .arg(Posicao)
                .arg(EmTaxa ? QStringLiteral("taxa (%)") : QStringLiteral("valor (R$)"),
                     EmTaxa ? QStringLiteral("valor (R$)") : QStringLiteral("taxa (%)")));
}

double TKitBancoClass::PercentualMultaExato(int Posicao, const char* Nome, const TKitTitulo& Titulo, int Casas) const {
    if (Titulo.PercentualMulta <= 0)
        return Titulo.PercentualMulta;
    const double escala = std::pow(10.0, Casas);
    const auto formatar = [](Currency Valor) { return FormatCurr(QStringLiteral("R$ #,##0.00"), Valor); };
    if (!Titulo.MultaValorFixo) {
        // The slip prints the rate at two places; a field of fewer must hold it whole.
        if (Casas >= 2)
            return Titulo.PercentualMulta;
        const Currency impressa = KitCnabRegistro::TaxaCortada(Titulo.PercentualMulta);
        const Currency noCampo = KitCnabRegistro::TaxaCortada(Titulo.PercentualMulta, Casas);
        if (noCampo == impressa)
            return noCampo.ToDouble();
        throw EKitBoleto(
            QStringLiteral("Remessa do %1, título %2: o campo \"%3\" (posição %4) leva a multa em percentual %5, e a "
                           "multa do título é de %6 %; nenhum arquivo foi gravado.")
                .arg(this->Nome, Titulo.NumeroDocumento, QString::fromUtf8(Nome))
                .arg(Posicao)
                .arg(Casas == 0 ? QStringLiteral("inteiro") : QStringLiteral("com uma casa decimal"),
                     FormatCurr(QStringLiteral(",0.00"), impressa)));
    }
    // Exact in integers, with no rounding left to the bank: R$ 5,00 of
    // R$ 250,00 is 2,00 %, of R$ 294,00 no figure at two places.
    const Currency multa = ArredondarDinheiroABNT(Currency(Titulo.PercentualMulta), 2);
    const Currency documento = Titulo.ValorDocumento();
    const qint64 centavosDocumento = KitBoletoUtil::Centavos(documento);
    const qint64 escalado = KitBoletoUtil::Centavos(multa) * 100 * qRound64(escala);
    if (centavosDocumento > 0 && escalado % centavosDocumento == 0)
        return double(escalado / centavosDocumento) / escala;
    throw EKitBoleto(
        QStringLiteral("Remessa do %1, título %2: o campo \"%3\" (posição %4) leva a multa em percentual, e a multa "
                       "fixa de %5 do título não é um percentual exato de %6; nenhum arquivo foi gravado. Informe a "
                       "multa em percentual para este banco.")
            .arg(this->Nome, Titulo.NumeroDocumento, QString::fromUtf8(Nome))
            .arg(Posicao)
            .arg(formatar(multa), formatar(documento)));
}

Currency TKitBancoClass::ValorMulta(const TKitTitulo& Titulo) {
    if (Titulo.MultaValorFixo)
        return ArredondarDinheiroABNT(Currency(Titulo.PercentualMulta), 2);
    return AplicarPercentual(Titulo.ValorDocumento(), Titulo.PercentualMulta, TRegraDinheiro::ABNT);
}

Currency TKitBancoClass::JurosPorDia(int Posicao, const char* Nome, const TKitTitulo& Titulo) const {
    if (Titulo.CodigoMoraJuros != cjValorMensal)
        return Titulo.ValorMoraJuros;
    // The month of interest is thirty days; a month's money that thirty days
    // at whole centavos do not give back would charge another amount than
    // the slip prints.
    const Currency mes = ArredondarDinheiroABNT(Titulo.ValorMoraJuros, 2);
    const Currency dia = DividirPorTaxa(mes, 30, TRegraDinheiro::ABNT);
    if (Currency::FromUnits(dia.Units() * 30) != mes)
        throw EKitBoleto(
            QStringLiteral("Remessa do %1, título %2: o campo \"%3\" (posição %4) leva juros por dia, e os juros de "
                           "%5 por mês do título não dão um valor exato por dia (30 dias); nenhum arquivo foi gravado. "
                           "Informe os juros por dia ou em taxa ao mês.")
                .arg(this->Nome, Titulo.NumeroDocumento, QString::fromUtf8(Nome))
                .arg(Posicao)
                .arg(FormatCurr(QStringLiteral("R$ #,##0.00"), mes)));
    return dia;
}

TDateTime TKitBancoClass::DataInicioMulta(const TKitTitulo& Titulo) {
    return Titulo.DataMulta != TDateTime() ? Titulo.DataMulta : Titulo.Vencimento() + 1;
}

KitCnabRegistro::TCampoCnab TKitBancoClass::CampoMoraJuros(int Posicao, int Tamanho, const char* Nome,
                                                           const TKitTitulo& Titulo, bool EmTaxa, int Casas) const {
    ConferirMoraJuros(Posicao, Nome, Titulo, EmTaxa);
    return EmTaxa ? KitCnabRegistro::Taxa(Posicao, Tamanho, Nome, Titulo.TaxaMoraJuros, Casas)
                  : KitCnabRegistro::ValorJuros(Posicao, Tamanho, Nome, JurosPorDia(Posicao, Nome, Titulo), Casas);
}

QString TKitBancoClass::MontarDoctoNossoNumero(TKitTitulo& Titulo) {
    return Titulo.Carteira() + Titulo.NossoNumero();
}

QString TKitBancoClass::FormatarDigitoNossoNumero() {
    return IntToStr(CalcDigito.DigitoFinal);
}

// A bank known by code and name only has no free field: its barcode would
// be the 19 common digits and nothing the bank could read.
QString TKitBancoClass::MontarCampoLivre(TKitTitulo&) {
    throw EKitBoleto(QStringLiteral("O banco %1 (%2) ainda não tem leiaute de boleto neste programa; nenhum código de "
                                    "barras foi montado.")
                         .arg(Nome, CnabNumero(Numero, 3, "Código do Banco")));
}

void TKitBancoClass::DefinirNossoNumeroEDigito(TKitTitulo& Titulo, QString& NossoNumero, QString& Digito) {
    if (Cedente().ResponEmissao == tbBancoEmite) {
        // The bank numbers the title itself.
        NossoNumero = QString(CalcularTamanhoMaximoNossoNumero(Titulo.Carteira(), Titulo.NossoNumero(), QString()), u'0');
        Digito = QStringLiteral("0");
        return;
    }
    NossoNumero = Titulo.NossoNumero();
    Digito = NossoNumero.isEmpty() ? QStringLiteral("0") : CalcularDigitoVerificador(Titulo);
}

QString TKitBancoClass::EspecieDocToCodigo(const TKitTitulo& Titulo) {
    using TEspecie = std::pair<const char*, const char*>;
    static constexpr TEspecie especies240[] = {
        {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
        {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
        {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
        {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
    };
    static constexpr TEspecie especies400[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
        {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"},
    };
    const QString especie = UpperCase(Titulo.EspecieDoc);
    const bool cnab240 = LayoutRemessa() == c240;
    for (const auto& [sigla, codigo] : cnab240 ? std::span<const TEspecie>(especies240) : std::span<const TEspecie>(especies400))
        if (especie == QLatin1String(sigla))
            return QString::fromLatin1(codigo);
    return cnab240 ? QStringLiteral("99") : Titulo.EspecieDoc;
}

QString TKitBancoClass::TipoSacadoToCodigo(const TKitTitulo& Titulo) {
    switch (Titulo.Sacado.Pessoa) {
    case pFisica: return QStringLiteral("01");
    case pJuridica: return QStringLiteral("02");
    default: return QStringLiteral("99");
    }
}

QString TKitBancoClass::TipoAvalistaToCodigo(const TKitTitulo& Titulo) {
    switch (Titulo.Sacado.SacadoAvalista.Pessoa) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    case pOutras: return QStringLiteral("9");
    default: return QStringLiteral("0");
    }
}

QString TKitBancoClass::ResponEmissaoToCodigo400(const TKitTitulo& Titulo) {
    return Titulo.EmitidoPeloBanco ? QStringLiteral("1") : QStringLiteral("2");
}

QString TKitBancoClass::InstrucaoProtesto400(const TKitTitulo& Titulo) {
    if (Titulo.DataProtesto() != TDateTime() && Titulo.DataProtesto() > Titulo.Vencimento()) {
        QString codigo = Instrucao(Titulo.Instrucao1);
        if (codigo == u"00")
            codigo = QStringLiteral("06");
        return codigo + DoisDigitos(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto()));
    }
    if (TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo) == u"31")
        return QStringLiteral("9999");
    if (Titulo.DataBaixa != TDateTime() && Titulo.DataBaixa > Titulo.Vencimento())
        return Instrucao(Titulo.Instrucao2) + DoisDigitos(DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa));
    return Instrucao(Titulo.Instrucao1) + Instrucao(Titulo.Instrucao2);
}

QString TKitBancoClass::CaracTituloToCodigo(const TKitTitulo& Titulo) {
    switch (Titulo.CaracTitulo) {
    case tcVinculada: return QStringLiteral("2");
    case tcCaucionada: return QStringLiteral("3");
    case tcDescontada: return QStringLiteral("4");
    case tcVendor: return QStringLiteral("5");
    default: return QStringLiteral("1");
    }
}

QString TKitBancoClass::CodigoProtestoNegativacao(const TKitTitulo& Titulo) {
    static constexpr const char* codigos[] = {"0", "1", "2", "3", "7", "8"};
    const int n = Titulo.CodigoNegativacao;
    return n >= 0 && n < 6 ? QString::fromLatin1(codigos[n]) : QStringLiteral("0");
}

QString TKitBancoClass::TipoDiasProtestoToCodigo(const TKitTitulo& Titulo) {
    return Titulo.TipoDiasProtesto() == diUteis ? QStringLiteral("2") : QStringLiteral("1");
}

QString TKitBancoClass::AceiteToCodigo(const TKitTitulo& Titulo) {
    return Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N");
}

QString TKitBancoClass::CodigoMoraJuros(const TKitTitulo& Titulo) {
    if (!Titulo.CodigoMora().isEmpty())
        return Titulo.CodigoMora();
    if (Titulo.TemMoraJuros())
        return Titulo.CodigoMoraJuros == cjTaxaMensal || Titulo.CodigoMoraJuros == cjValorMensal
                   ? QStringLiteral("2") : QStringLiteral("1");
    return QStringLiteral("3");
}

QString TKitBancoClass::DataMoraJuros(const TKitTitulo& Titulo, const QString& Formato) {
    return DataOuZeros(Titulo.TemMoraJuros(), Titulo.DataMoraJuros, Formato);
}

QString TKitBancoClass::CodigoDesconto(const TKitTitulo& Titulo) {
    if (Titulo.ValorDesconto == Currency())
        return QStringLiteral("0");
    return Titulo.TipoDesconto == 2 ? QStringLiteral("2") : QStringLiteral("1");
}

QString TKitBancoClass::DataDesconto(const TKitTitulo& Titulo, const QString& Formato) {
    return DataOuZeros(Titulo.ValorDesconto > Currency(), Titulo.DataDesconto, Formato);
}

QString TKitBancoClass::CodigoMulta(const TKitTitulo& Titulo) {
    if (Titulo.PercentualMulta <= 0) return QStringLiteral("0");
    return Titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
}

QString TKitBancoClass::CodigoDescontoFebraban(TKitTipoDesconto Tipo, Currency Valor, TDateTime Data) {
    if (Valor <= Currency()) return QStringLiteral("0");
    if (Tipo == 0) return Data != TDateTime() ? QStringLiteral("1") : QStringLiteral("3");
    return TipoDescontoToCodigo(Tipo);
}

QString TKitBancoClass::CodigoProtestoFebraban(const TKitTitulo& Titulo) const {
    if (PrazoProtestoFebraban(Titulo) == 0) return QStringLiteral("3");
    return Titulo.TipoDiasProtesto() == diUteis ? QStringLiteral("2") : QStringLiteral("1");
}

int TKitBancoClass::PrazoProtestoFebraban(const TKitTitulo& Titulo) const {
    const bool protesta = Titulo.DataProtesto() != TDateTime() && Titulo.DataProtesto() > Titulo.Vencimento();
    return protesta ? Titulo.DiasDeProtesto() : 0;
}

QString TKitBancoClass::DataMulta(const TKitTitulo& Titulo, const QString& Formato) {
    if (Titulo.PercentualMulta <= 0)
        return Zeros(Formato);
    const TDateTime data = Titulo.DataMulta != TDateTime() ? Titulo.DataMulta : Titulo.Vencimento() + 1;
    return FormatDateTime(Formato, data);
}

QString TKitBancoClass::ExtrairNossoNumeroRetorno(const QString& Linha) {
    const int tamanho =
        FKitBanco->KitBoleto()->LerNossoNumeroCompleto ? TamanhoMaximoNossoNum : TamanhoNossoNumeroRetorno();
    return Copy(Linha, PosicaoNossoNumeroRetorno(), tamanho);
}

int TKitBancoClass::TamanhoContaRemessa() { return TamanhoConta; }
int TKitBancoClass::TamanhoAgenciaRemessa() { return TamanhoAgencia; }
int TKitBancoClass::PosicaoNossoNumeroRetorno() { return LayoutRemessa() == c240 ? 46 : 71; }
int TKitBancoClass::TamanhoNossoNumeroRetorno() { return TamanhoMaximoNossoNum; }
int TKitBancoClass::PosicaoCarteiraRetorno() { return LayoutRemessa() == c240 ? 39 : 22; }

QString TKitBancoClass::ExtrairDataOcorrencia240(const QString& Linha) {
    return Copy(Linha, 138, 2) + u'/' + Copy(Linha, 140, 2) + u'/' + Copy(Linha, 142, 4);
}

QString TKitBancoClass::ExtrairSeuNumero240(const QString& Linha) {
    return Copy(Linha, 106, 25);
}

QString TKitBancoClass::ExtrairCNPJCPFHeader240(const QString& Linha) {
    return SomenteNumeros(Copy(Linha, 19, 14));
}

QString TKitBancoClass::ExtrairNumeroDocumento240(const QString& Linha) {
    return Copy(Linha, 59, TamanhoNumeroDocumento);
}

void TKitBancoClass::LerSegmentoUExtra240(const QString& Linha, TKitTitulo& Titulo) {}

QString TKitBancoClass::TipoInscricaoCedenteToCodigo() {
    return Cedente().TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

QString TKitBancoClass::ResponEmissaoToCodigo240() {
    switch (Cedente().ResponEmissao) {
    case tbBancoEmite: return QStringLiteral("1");
    case tbBancoReemite: return QStringLiteral("4");
    case tbBancoNaoReemite: return QStringLiteral("5");
    default: return QStringLiteral("2");
    }
}

QString TKitBancoClass::ConvenioFormatado(int Tamanho) {
    return PadLeft(Cedente().Convenio, Tamanho);
}

QString TKitBancoClass::AgenciaDigitoFormatado() {
    return PadLeft(Cedente().AgenciaDigito, 1);
}

QString TKitBancoClass::ContaDigitoFormatado() {
    return PadLeft(Cedente().ContaDigito, 1);
}

QString TKitBancoClass::DigitoAgenciaContaFormatado() {
    return PadLeft(Cedente().DigitoVerificadorAgenciaConta, 1, u' ');
}

QString TKitBancoClass::ReservadoHeaderArquivo240() {
    return QString(20, u' ') + PadRight(QStringLiteral("REMESSA-PRODUCAO"), 20) + QString(29, u' ');
}

QString TKitBancoClass::CodigoHeaderArquivo240() {
    return QString();
}

QString TKitBancoClass::TipoDocumentoCedenteToCodigo() {
    return Cedente().TipoDocumento == 2 ? QStringLiteral("2") : QStringLiteral("1");
}

QString TKitBancoClass::AceiteToCodigoSN(const TKitTitulo& Titulo) {
    return Titulo.Aceite == acSim ? QStringLiteral("S") : QStringLiteral("N");
}

void TKitBancoClass::ValidarAgencia() { Exigir(Cedente().Agencia(), "Agência não informada"); }
void TKitBancoClass::ValidarDigitoAgencia() { Exigir(Cedente().AgenciaDigito, "Dígito da agência não informado"); }
void TKitBancoClass::ValidarConta() { Exigir(Cedente().Conta(), "Conta não informada"); }
void TKitBancoClass::ValidarDigitoConta() { Exigir(Cedente().ContaDigito, "Dígito da conta não informado"); }
void TKitBancoClass::ValidarNomeCedente() { Exigir(Cedente().Nome, "Nome do cedente não informado"); }

QString TKitBancoClass::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    CalcDigito.Limpar();
    if (PesoInicialDV > 0)
        CalcDigito.MultIni = PesoInicialDV;
    if (PesoFinalDV > 0)
        CalcDigito.MultFim = PesoFinalDV;
    if (PesoAtualDV > 0)
        CalcDigito.MultAtu = PesoAtualDV;
    CalcDigito.Documento = MontarDoctoNossoNumero(Titulo);
    CalcDigito.Calcular();
    return FormatarDigitoNossoNumero();
}

int TKitBancoClass::CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                                     const QString& Convenio) {
    return FKitBanco->TamanhoMaximoNossoNum();
}

QString TKitBancoClass::TipoDescontoToCodigo(TKitTipoDesconto TipoDesconto) {
    return TipoDesconto >= 0 && TipoDesconto <= 7 ? IntToStr(TipoDesconto) : QStringLiteral("0");
}

QString TKitBancoClass::TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) { return QString(); }

TKitTipoOcorrencia TKitBancoClass::CodigoOcorrenciaToTipo(int CodOcorrencia) {
    return TKitTipoOcorrencia::RemessaRegistrar;
}

QString TKitBancoClass::TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) { return QString(); }

QString TKitBancoClass::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return QString();
}

QString TKitBancoClass::CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) {
    return QString();
}

QString TKitBancoClass::TipoAlteracaoToDescricao(TKitTipoAlteracao TipoAlteracao) { return QString(); }
QString TKitBancoClass::TipoAlteracaoToCodigo(TKitTipoAlteracao TipoAlteracao) { return QString(); }

TKitTipoOcorrencia TKitBancoClass::CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TKitTipoOcorrencia::RemessaRegistrar;
}

QString TKitBancoClass::TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) {
    return QStringLiteral("01");
}

QString TKitBancoClass::MontarCodigoBarras(TKitTitulo& Titulo) {
    const QString codigo = PadLeft(IntToStr(Numero), 3) + u'9' + CalcularFatorVencimento(Titulo.Vencimento())
                         + PadLeft(IntToStr(Centavos(Titulo.ValorDocumento())), 10) + MontarCampoLivre(Titulo);
    return codigo.left(4) + CalcularDigitoCodigoBarras(codigo) + codigo.mid(4);
}

void TKitBancoClass::ConferirTitulo(TKitTitulo& Titulo) {
    // The barcode's value field has 10 digits; the CNAB files have room for
    // more, so only here would a larger value be cut.
    if (Centavos(Titulo.ValorDocumento()) > qint64(9999999999))
        throw EKitBoleto(QStringLiteral("O valor do documento, R$ %1, não cabe no código de barras: o campo do valor "
                                        "tem 10 dígitos (até R$ 99.999.999,99).")
                             .arg(FormatCurr(QStringLiteral("#,##0.00"), Titulo.ValorDocumento())));
    const QString carteira = Titulo.Carteira();
    if (CarteiraNoCodigoBarras && (carteira.size() != TamanhoCarteira || SomenteNumeros(carteira) != carteira))
        throw EKitBoleto(QStringLiteral("Carteira \"%1\" inválida para o %2: o código de barras leva a carteira em %3 "
                                        "algarismos.")
                             .arg(carteira, Nome)
                             .arg(TamanhoCarteira));
    const TKitCedente& cedente = Cedente();
    ConferirTamanhoCedente(cedente.Agencia(), TamanhoAgencia, QStringLiteral("agência"));
    ConferirTamanhoCedente(cedente.Conta(), TamanhoConta, QStringLiteral("conta"));
}

void TKitBancoClass::ConferirTamanhoCedente(const QString& Valor, int Tamanho, const QString& Campo) const {
    QString digitos = SomenteNumeros(Valor);
    while (digitos.startsWith(u'0'))
        digitos.remove(0, 1);
    if (digitos.size() > Tamanho)
        throw EKitBoleto(QStringLiteral("A %1 do cedente tem %2 dígitos e o código de barras do %3 tem lugar para %4. "
                                        "Informe a %1 sem o dígito verificador, que vai em campo próprio.")
                             .arg(Campo)
                             .arg(digitos.size())
                             .arg(Nome)
                             .arg(Tamanho));
}

QString TKitBancoClass::MontarLinhaDigitavel(const QString& CodigoBarras, TKitTitulo& Titulo) {
    CalcDigito.FormulaDigito = 2;
    CalcDigito.MultIni = 1;
    CalcDigito.MultFim = 2;
    CalcDigito.MultAtu = 2;
    const auto comDigito = [this](const QString& Campo) {
        CalcDigito.Documento = Campo;
        CalcDigito.Calcular();
        return Campo + IntToStr(CalcDigito.DigitoFinal);
    };
    const QString campo1 = comDigito(Copy(CodigoBarras, 1, 3) + u'9' + Copy(CodigoBarras, 20, 5));
    const QString campo2 = comDigito(Copy(CodigoBarras, 25, 10));
    const QString campo3 = comDigito(Copy(CodigoBarras, 35, 10));
    return campo1.left(5) + u'.' + campo1.mid(5) + u' ' + campo2.left(5) + u'.' + campo2.mid(5) + u' '
         + campo3.left(5) + u'.' + campo3.mid(5) + u' ' + Copy(CodigoBarras, 5, 1) + u' ' + Copy(CodigoBarras, 6, 14);
}

QString TKitBancoClass::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return Titulo.NossoNumero();
}

QString TKitBancoClass::MontarCampoCodigoCedente(TKitTitulo& Titulo) {
    const TKitCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TKitBancoClass::MontarCampoCarteira(TKitTitulo& Titulo) {
    return Titulo.Carteira();
}

void TKitBancoClass::LerRegistroComplementar400(TKitTitulo* Titulo, const QString& Linha) {}

double TKitBancoClass::PercentualMulta(const TKitTitulo& Titulo) {
    return Titulo.MultaValorFixo ? Titulo.PercentualMulta * 100 : Titulo.PercentualMulta;
}

QString TKitBancoClass::NomeArquivoRemessaPadrao() {
    const TKitBoleto& boleto = *FKitBanco->KitBoleto();
    const QString pasta = IncludeTrailingPathDelimiter(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta + boleto.NomeArqRemessa;
    const QString prefixo = QStringLiteral("cb") + FormatDateTime(QStringLiteral("ddmm"), Now());
    const int ultimo = int(IntPower(10, TamanhoSequenciaArquivo)) - 1;
    for (int sequencia = 1; sequencia <= ultimo; ++sequencia) {
        const QString nome = pasta + prefixo + PadLeft(IntToStr(sequencia), TamanhoSequenciaArquivo) + QStringLiteral(".rem");
        if (!FileExists(nome))
            return nome;
    }
    // Never overwrite a remittance the bank may not have received yet.
    throw EKitBoleto(QStringLiteral("Todos os nomes de arquivo de remessa de hoje já existem em %1.\r\n"
                                    "Mova os arquivos já enviados ao banco para outra pasta e tente de novo.")
                         .arg(boleto.DirArqRemessa));
}

bool TKitBancoClass::ValidarCedenteRetorno(const QString& Agencia, const QString& Conta, const QString& CNPJCPF,
                                           bool UsaCodigoCedente) {
    const TKitCedente& cedente = Cedente();
    const bool conferir = !FKitBanco->KitBoleto()->LeCedenteRetorno;
    if (conferir && !CNPJCPF.isEmpty() && CNPJCPF != SomenteNumeros(cedente.CNPJCPF()))
        throw EKitBoleto(QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(CNPJCPF));
    if (conferir && !Conta.isEmpty()) {
        bool confere = StrToInt64Def(Agencia, 0) == StrToInt64Def(SomenteNumeros(cedente.Agencia()), 0);
        if (confere) {
            if (UsaCodigoCedente)
                confere = StrToInt64Def(Conta, 0) == StrToInt64Def(SomenteNumeros(cedente.CodigoCedente), 0);
            else
                confere = Conta == SomenteNumeros(cedente.Conta()).right(Conta.size());
        }
        if (!confere)
            throw EKitBoleto(QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do Cedente!")
                                 .arg(Agencia, Conta));
    }
    return true;
}

// ---- Generic CNAB remittance records ------------------------------------------

namespace {

// The 14 characters after the branch digit in both CNAB 240 headers: the
// layout's code when it has one, else account, its digit and the
// branch/account digit.
QString ContaOuCodigo240(const QString& Codigo, const TKitCedente& Cedente, const QString& ContaDigito,
                         const QString& DigitoAgenciaConta) {
    if (!Codigo.isEmpty())
        return PadLeft(Codigo, 14);
    return PadLeft(Cedente.Conta(), 12) + ContaDigito + DigitoAgenciaConta;
}

} // namespace

QString TKitBancoClass::MontarRegistroMensagem400(TKitTitulo& Titulo, int Sequencia) {
    if (Titulo.Mensagem.size() < 2)
        return QString();
    const TKitCedente& cedente = Cedente();
    QString nossoNumero, digito;
    DefinirNossoNumeroEDigito(Titulo, nossoNumero, digito);
    const QStringList& m = Titulo.Mensagem;
    using namespace KitCnabRegistro;
    return MontarRegistro(
        QStringLiteral("Mensagem"), 400,
        {Fixo(1, 1, "Tipo de Registro", QStringLiteral("2")),
         Texto(2, 80, "Mensagem 1", KitCnabTexto::DobrarAcentos(m.value(1))),
         Texto(82, 80, "Mensagem 2", KitCnabTexto::DobrarAcentos(m.value(2))),
         Texto(162, 80, "Mensagem 3", KitCnabTexto::DobrarAcentos(m.value(3))),
         Texto(242, 80, "Mensagem 4", KitCnabTexto::DobrarAcentos(m.value(4))), Zeros(322, 6, "Data do Segundo Desconto"),
         Zeros(328, 13, "Segundo Desconto"), Zeros(341, 6, "Data do Terceiro Desconto"),
         Zeros(347, 13, "Terceiro Desconto"), Brancos(360, 7),
         Inteiro(367, 3, "Carteira", StrToIntDef(Titulo.Carteira(), 0)),
         Inteiro(370, 5, "Agência", StrToInt64Def(SomenteNumeros(cedente.Agencia()), 0)),
         Inteiro(375, 7, "Conta", StrToInt64Def(SomenteNumeros(cedente.Conta()), 0)),
         // A digit of two characters would push the own number out of place.
         Codigo(382, 1, "Dígito da Conta", cedente.ContaDigito),
         TCampoCnab{383, 11, "Nosso Número", tcnNumero, nossoNumero}, Codigo(394, 1, "Dígito do Nosso Número", digito),
         Inteiro(395, 6, "Número Seqüencial", Sequencia + 1)});
}

void TKitBancoClass::GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitBoleto& boleto = *FKitBanco->KitBoleto();
    const TKitCedente& cedente = Cedente();
    const TDateTime data = boleto.DataArquivo != TDateTime() ? boleto.DataArquivo : Now();
    const QString registro = MontarRegistro(
        QStringLiteral("Header"), 400,
        {Inteiro(1, 1, "Registro", 0), Inteiro(2, 1, "Operação", 1), Fixo(3, 7, "Literal Remessa", QStringLiteral("REMESSA")),
         Inteiro(10, 2, "Serviço", 1), Texto(12, 15, "Literal Serviço", QStringLiteral("COBRANCA")),
         Fixo(27, 20, "Código da Empresa", PadLeft(cedente.CodigoCedente, 20)), Texto(47, 30, "Nome da Empresa", cedente.Nome),
         Inteiro(77, 3, "Banco", Numero), Texto(80, 15, "Nome do Banco", Nome), Data(95, 6, "Data de Gravação", data),
         Brancos(101, 7), Fixo(108, 3, "Identificação do Sistema", PadLeft(IdentificacaoSistema, 3, u' ')),
         Inteiro(111, 7, "Número Seqüencial da Remessa", NumeroRemessa), Brancos(118, 277),
         Inteiro(395, 6, "Número Seqüencial do Registro", 1)});
    Linhas.append(UpperCase(registro));
}

QString TKitBancoClass::GerarRegistroHeader240(int NumeroRemessa) {
    using namespace KitCnabRegistro;
    TKitCedente& cedente = Cedente();
    // Files already sent carry the account digit's last character here, and
    // bank layouts read the field back: the change to the assignor stays.
    if (cedente.ContaDigito.size() > 1 && Trim(cedente.DigitoVerificadorAgenciaConta).isEmpty())
        cedente.DigitoVerificadorAgenciaConta = cedente.ContaDigito.right(1);
    const QString inscricao = TipoInscricaoCedenteToCodigo();
    const QString convenio = ConvenioFormatado(20);
    const QString agenciaDigito = AgenciaDigitoFormatado();
    const QString contaOuCodigo =
        ContaOuCodigo240(Trim(CodigoHeaderArquivo240()), cedente, ContaDigitoFormatado(), DigitoAgenciaContaFormatado());
    const TDateTime agora = Now();
    const QString arquivo = MontarRegistro(
        QStringLiteral("Header de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", Numero), Zeros(4, 4, "Lote"), Inteiro(8, 1, "Registro", 0), Brancos(9, 9),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 14, "Inscrição", cedente.CNPJCPF()),
         Fixo(33, 20, "Convênio", convenio), Digitos(53, 5, "Agência", cedente.Agencia()),
         Fixo(58, 1, "Dígito da Agência", agenciaDigito), Fixo(59, 14, "Conta e Dígitos ou Código", contaOuCodigo),
         Texto(73, 30, "Nome da Empresa", cedente.Nome), Texto(103, 30, "Nome do Banco", Nome), Brancos(133, 10),
         Inteiro(143, 1, "Código Remessa", 1), Data(144, 8, "Data de Geração", agora),
         Fixo(152, 6, "Hora de Geração", FormatDateTime(QStringLiteral("hhnnss"), agora)),
         Inteiro(158, 6, "Seqüência (NSA)", NumeroRemessa), Inteiro(164, 3, "Versão do Layout", LayoutVersaoArquivo),
         Fixo(167, 5, "Densidade", PadLeft(DensidadeGravacao, 5)),
         Fixo(172, 69, "Reservado do Banco, da Empresa e CNAB", ReservadoHeaderArquivo240())});
    // The batch header writes the branch as typed, dash included, as the
    // files already sent do.
    const QString lote = MontarRegistro(
        QStringLiteral("Header de Lote"), 240,
        {Inteiro(1, 3, "Banco", Numero), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 1),
         Fixo(9, 1, "Operação", QStringLiteral("R")), Inteiro(10, 2, "Serviço", 1), Brancos(12, 2),
         Inteiro(14, 3, "Versão do Layout do Lote", LayoutVersaoLote), Brancos(17, 1),
         Fixo(18, 1, "Tipo de Inscrição", inscricao), Digitos(19, 15, "Inscrição", cedente.CNPJCPF()),
         Fixo(34, 20, "Convênio", convenio), Fixo(54, 5, "Agência", PadLeft(cedente.Agencia(), 5)),
         Fixo(59, 1, "Dígito da Agência", agenciaDigito), Fixo(60, 14, "Conta e Dígitos ou Código", contaOuCodigo),
         Texto(74, 30, "Nome da Empresa", cedente.Nome), Brancos(104, 80, "Mensagens"),
         Inteiro(184, 8, "Número Remessa", NumeroRemessa), Data(192, 8, "Data de Gravação", agora),
         Zeros(200, 8, "Data do Crédito"), Brancos(208, 33)});
    return arquivo + QStringLiteral("\r\n") + lote;
}

// A bank known by code and name only has no detail record: its remittance
// would hold a header and a trailer, or empty lines, that the bank refuses.
void TKitBancoClass::GerarRegistroTransacao400(TKitTitulo&, QStringList&) { RecusarRemessaSemLeiaute(400); }
QString TKitBancoClass::GerarRegistroTransacao240(TKitTitulo&) { RecusarRemessaSemLeiaute(240); }

void TKitBancoClass::RecusarRemessaSemLeiaute(int Cnab) const {
    throw EKitBoleto(QStringLiteral("Layout CNAB %1 não disponível para o banco %2 (%3); nenhum arquivo de remessa "
                                    "foi gravado.")
                         .arg(Cnab)
                         .arg(Nome, CnabNumero(Numero, 3, "Código do Banco")));
}

void TKitBancoClass::GerarRegistroTrailler400(QStringList& Linhas) {
    using namespace KitCnabRegistro;
    Linhas.append(MontarRegistro(QStringLiteral("Trailer"), 400,
                                 {Inteiro(1, 1, "Registro", 9), Brancos(2, 393),
                                  Inteiro(395, 6, "Número Seqüencial do Registro", Linhas.size() + 1)}));
}

QString TKitBancoClass::GerarRegistroTrailler240(const QStringList& Linhas) {
    using namespace KitCnabRegistro;
    TKitRemessaLote& remessa = Remessa();
    // The header entry, then one entry of three segments per title; a list
    // without even the header has no title to count.
    if (remessa.QtdRegistrosLote == 0)
        remessa.QtdRegistrosLote = 3 * std::max(int(Linhas.size()) - 1, 0);
    const QString lote = MontarRegistro(
        QStringLiteral("Trailer de Lote"), 240,
        {Inteiro(1, 3, "Banco", Numero), Inteiro(4, 4, "Lote", 1), Inteiro(8, 1, "Registro", 5), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Registros", remessa.QtdRegistrosLote + 2),
         Inteiro(24, 6, "Títulos em Cobrança Simples", remessa.QtdTitulosLote),
         Valor(30, 17, "Valor em Cobrança Simples", remessa.ValorTotalLote), Zeros(47, 6, "Títulos em Cobrança Vinculada"),
         Zeros(53, 17, "Valor em Cobrança Vinculada"), Zeros(70, 6, "Títulos em Cobrança Caucionada"),
         Zeros(76, 17, "Valor em Cobrança Caucionada"), Zeros(93, 6, "Títulos em Cobrança Descontada"),
         Zeros(99, 17, "Valor em Cobrança Descontada"), Brancos(116, 125)});
    const QString arquivo = MontarRegistro(
        QStringLiteral("Trailer de Arquivo"), 240,
        {Inteiro(1, 3, "Banco", Numero), Inteiro(4, 4, "Lote", 9999), Inteiro(8, 1, "Registro", 9), Brancos(9, 9),
         Inteiro(18, 6, "Quantidade de Lotes", 1), Inteiro(24, 6, "Quantidade de Registros", remessa.QtdRegistrosLote + 4),
         Zeros(30, 6, "Quantidade de Contas para Conciliação"), Brancos(36, 205)});
    return lote + QStringLiteral("\r\n") + arquivo;
}

// ---- Generic CNAB return reading ------------------------------------------------

namespace {

// A date under Mascara (D, M, Y mark its digits); a text that is not a
// valid date gives 0.
TDateTime CnabData(const QString& Texto, const QString& Mascara) {
    try {
        return StrToDateTimeMask(Texto, Mascara);
    } catch (const EConvertError&) {
        return TDateTime();
    }
}

QString CnabMotivo(const QString& Linha, int Posicao) {
    const QString codigo = Copy(Linha, Posicao, 2);
    return Trim(codigo).isEmpty() ? QStringLiteral("00") : codigo;
}

void CnabRegistrarMotivo(TKitTitulo& Titulo, const QString& Codigo, const QString& Descricao) {
    Titulo.MotivoRejeicaoComando.append(Codigo);
    Titulo.DescricaoMotivoRejeicaoComando.append(Descricao);
}

} // namespace

void TKitBancoClass::ConferirBancoRetorno(const QString& Codigo) const {
    if (StrToIntDef(Codigo, -1) != Numero)
        throw EKitBoleto(FKitBanco->KitBoleto()->NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
}

QString TKitBancoClass::ConferirArquivoRetorno240(const QStringList& Linhas) const {
    ConferirBancoRetorno(Copy(Linhas.value(0), 1, 3));
    const QString arquivo = QStringLiteral("um retorno CNAB 240 do %1").arg(Nome);
    KitCnabLeitura::ConferirRetorno240(Linhas, arquivo);
    KitCnabLeitura::ConferirDatas(Linhas, KitCnabLeitura::Datas240, arquivo);
    return arquivo;
}

void TKitBancoClass::LerRetorno400(const QStringList& Linhas) {
    TKitBoleto& boleto = *FKitBanco->KitBoleto();
    const QString header = Linhas.value(0);
    ConferirBancoRetorno(Copy(header, 77, 3));
    const QString arquivo = QStringLiteral("um retorno CNAB 400 do %1").arg(Nome);
    // Record 4 complements the title before it (LerRegistroComplementar400).
    KitCnabLeitura::ConferirRetorno400(Linhas, KitCnabLeitura::Valores400, arquivo, QStringLiteral("1"),
                                       QStringLiteral("4"));
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'0', {380, 6, "Data do Crédito", "DDMMYY"}},
        {'1', KitCnabLeitura::Numerico(KitCnabLeitura::Detalhe400::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(KitCnabLeitura::Detalhe400::Vencimento, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(KitCnabLeitura::Detalhe400::DataCredito, "DDMMYY")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, arquivo);
    namespace D = KitCnabLeitura::Detalhe400;
    const QString codigoEmpresa = Trim(Copy(header, 27, 20));
    const QString nomeEmpresa = Trim(Copy(header, 47, 30));

    const QString primeira = Linhas.value(1);
    const QString agencia = Trim(Copy(primeira, 26, TamanhoAgencia));
    const int tamanhoConta = TamanhoContaRemessa();
    const QString conta = Trim(Copy(primeira, 30, tamanhoConta));
    const QString contaDigito = Copy(primeira, 30 + tamanhoConta, 1);
    const bool pessoaFisica = StrToIntDef(Copy(primeira, 2, 2), 0) == 11;
    const QString cnpjcpf = pessoaFisica ? Copy(primeira, 7, 11) : Copy(primeira, 4, 14);

    ValidarCedenteRetorno(agencia, conta, QString(), false);
    TKitCedente& cedente = Cedente();
    if (!boleto.LeCedenteRetorno && codigoEmpresa != PadLeft(cedente.CodigoCedente, 20))
        throw EKitBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));

    // Accepted: from here on the file's data replaces the component's.
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 109, 5), 0);
    if (StrToIntDef(Copy(header, 95, 6), 0) > 0)
        boleto.DataArquivo = CnabData(Copy(header, 95, 6), QStringLiteral("DDMMYY"));
    if (StrToIntDef(Copy(header, 380, 6), 0) > 0)
        boleto.DataCreditoLanc = CnabData(Copy(header, 380, 6), QStringLiteral("DDMMYY"));
    cedente.SetTipoInscricao(pessoaFisica ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(cnpjcpf);
        } catch (const uAppCore::EValidationError&) {
            // A file with a bad number still names its assignor; keep ours.
        }
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nomeEmpresa;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = QStringLiteral("0");
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }

    boleto.ListadeBoletos().Clear();
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (linha.startsWith(u'4')) {
            LerRegistroComplementar400(titulo, linha);
            continue;
        }
        if (!linha.startsWith(u'1'))
            continue;
        titulo = &boleto.CriarTituloNaLista(int(i) + 1);
        TKitTitulo& t = *titulo;
        const KitCnabLeitura::TLinhaRetorno l(linha, int(i) + 1, arquivo);
        t.SeuNumero = l.Aparado(D::SeuNumero);
        t.NumeroDocumento = l.Aparado(D::NumeroDocumento);
        const int ocorrencia = int(l.Numero(D::Ocorrencia));
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(ocorrencia);
        t.DataOcorrencia = l.Data(D::DataOcorrencia, QStringLiteral("DDMMYY"));
        if (l.Numero(D::Vencimento) > 0)
            t.SetVencimento(CnabData(l.Texto(D::Vencimento), QStringLiteral("DDMMYY")));
        t.SetValorDocumento(l.Valor(D::ValorTitulo));
        t.Liquidacao.Banco = StrToIntDef(l.Texto(D::BancoCobrador), -1);
        t.Liquidacao.Agencia = l.Texto(D::AgenciaCobradora);
        t.ValorDespesaCobranca = l.Valor(D::Despesas);
        t.ValorOutrasDespesas = l.Valor(D::OutrasDespesas);
        t.ValorIOF = l.Valor(D::IOF);
        t.ValorAbatimento = l.Valor(D::Abatimento);
        t.ValorDesconto = l.Valor(D::Desconto);
        t.ValorRecebido = l.Valor(D::Pago);
        t.ValorPago = t.ValorRecebido;
        t.ValorMoraJuros = KitCnabLeitura::Centavos(l.Texto(D::Juros).toLongLong());
        t.ValorOutrosCreditos = l.Valor(D::OutrosCreditos);
        t.DataCredito = l.Data(D::DataCredito, QStringLiteral("DDMMYY"));
        t.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
        t.SetCarteira(Copy(linha, PosicaoCarteiraRetorno(), 3));

        const TKitTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
        if (ocorrencia == 19) {
            const QString aceite = l.Texto(D::Aceite);
            CnabRegistrarMotivo(t, aceite, aceite == u"A" ? QStringLiteral("A - Aceito") : QStringLiteral("D - Desprezado"));
            continue;
        }
        static constexpr int ComMotivoZero[] = {2, 6, 9, 10, 12, 13, 14, 15, 17, 33};
        const QString primeiro = CnabMotivo(linha, 319);
        bool numerico = false;
        const int valorPrimeiro = primeiro.toInt(&numerico);
        if (std::ranges::find(ComMotivoZero, ocorrencia) != std::end(ComMotivoZero) || !numerico || valorPrimeiro != 0)
            CnabRegistrarMotivo(t, primeiro, CodigoMotivoToDescricao(tipo, primeiro));
        else
            CnabRegistrarMotivo(t, QStringLiteral("00"), QStringLiteral("Sem Motivo"));
        // Only the first reason speaks for "none"; the others are listed when there is one.
        for (int posicao = 321; posicao <= 327; posicao += 2) {
            const QString motivo = CnabMotivo(linha, posicao);
            bool numero = false;
            const int valor = motivo.toInt(&numero);
            if (numero && valor == 0)
                continue;
            CnabRegistrarMotivo(t, motivo, CodigoMotivoToDescricao(tipo, motivo));
        }
    }
}

void TKitBancoClass::LerRetorno240(const QStringList& Linhas) {
    TKitBoleto& boleto = *FKitBanco->KitBoleto();
    const QString header = Linhas.value(0);
    const QString arquivo = ConferirArquivoRetorno240(Linhas);
    const QString cnpjcpf = ExtrairCNPJCPFHeader240(header);
    ValidarCedenteRetorno(QString(), QString(), cnpjcpf, false);

    boleto.DataArquivo = CnabData(Copy(header, 144, 8), QStringLiteral("DDMMYYYY"));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    if (boleto.LeCedenteRetorno) {
        TKitCedente& cedente = Cedente();
        cedente.Nome = Trim(Copy(header, 73, 30));
        // The setter reads the kind to tell a CPF from a CNPJ.
        cedente.SetTipoInscricao(StrToIntDef(Copy(header, 18, 1), 0) == 1 ? pFisica : pJuridica);
        cedente.SetCNPJCPF(cnpjcpf);
        cedente.Convenio = Trim(Copy(header, 33, 20));
        cedente.SetAgencia(Trim(Copy(header, 53, 5)));
        cedente.AgenciaDigito = Trim(Copy(header, 58, 1));
        if (!Trim(CodigoHeaderArquivo240()).isEmpty()) {
            cedente.CodigoCedente = Trim(Copy(header, 59, 14));
        } else {
            cedente.SetConta(Trim(Copy(header, 59, 12)));
            cedente.ContaDigito = Trim(Copy(header, 71, 1));
        }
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
        const bool segmentoT = l.Texto(T::Segmento) == u"T";
        if (segmentoT)
            titulo = &boleto.CriarTituloNaLista(int(i) + 1);
        if (!titulo)
            continue;   // a segment U before any T has no title to fill
        TKitTitulo& t = *titulo;
        if (segmentoT) {
            t.SeuNumero = Trim(ExtrairSeuNumero240(linha));
            t.NumeroDocumento = Trim(ExtrairNumeroDocumento240(linha));
            t.SetCarteira(Copy(linha, PosicaoCarteiraRetorno(), TamanhoCarteira));
            switch (StrToInt(l.Texto(T::Carteira))) {
            case 1: t.CaracTitulo = tcSimples; break;
            case 2: t.CaracTitulo = tcVinculada; break;
            case 3: t.CaracTitulo = tcCaucionada; break;
            case 4: t.CaracTitulo = tcDescontada; break;
            case 5: t.CaracTitulo = tcVendor; break;
            default: break;
            }
            const QString vencimento = l.Texto(T::Vencimento);
            if (vencimento != u"00000000")
                t.SetVencimento(CnabData(vencimento, QStringLiteral("DDMMYYYY")));
            t.SetValorDocumento(l.Valor(T::ValorTitulo));
            t.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
            t.ValorDespesaCobranca = l.Valor(T::Tarifa);
            t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(int(l.Numero(T::Movimento)));
            LerMotivosRejeicao240(linha, t);
            continue;
        }
        if (LerOutroSegmento240(l, t))
            continue;
        t.ValorMoraJuros = KitCnabLeitura::Centavos(l.Texto(U::Juros).toLongLong());
        t.ValorDesconto = l.Valor(U::Desconto);
        t.ValorAbatimento = l.Valor(U::Abatimento);
        t.ValorIOF = l.Valor(U::IOF);
        t.ValorRecebido = l.Valor(U::Pago);
        t.ValorPago = t.ValorRecebido;   // FEBRABAN 240, segment U: the amount the payer paid
        t.ValorOutrasDespesas = l.Valor(U::OutrasDespesas);
        t.ValorOutrosCreditos = l.Valor(U::OutrosCreditos);
        const QString ocorrida = ExtrairDataOcorrencia240(linha);
        if (ocorrida != u"00/00/0000")
            t.DataOcorrencia = CnabData(ocorrida, QStringLiteral("DD/MM/YYYY"));
        const QString credito = l.Texto(U::Credito);
        if (credito != u"00000000")
            t.DataCredito = CnabData(credito, QStringLiteral("DDMMYYYY"));
        LerSegmentoUExtra240(linha, t);
    }
}

void TKitBancoClass::LerMotivosRejeicao240(const QString& Linha, TKitTitulo& Titulo) {
    for (int posicao = 214; posicao <= 222; posicao += 2) {
        const QString motivo = Copy(Linha, posicao, 2);
        if (Trim(motivo).isEmpty() || motivo == u"00")
            continue;
        CnabRegistrarMotivo(Titulo, motivo,
                            CodigoMotivoToDescricao(Titulo.OcorrenciaOriginal.Tipo, StrToIntDef(motivo, 0)));
    }
}

void TKitBancoClass::ValidarIndicadorSituacao() {}
