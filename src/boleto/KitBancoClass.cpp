#include "KitBancoClass.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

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
    // C++'s remainder keeps the sign of the dividend, as the rule wants.
    const qint64 fator = std::max<qint64>(0, dias % 9000 + 1000);
    return PadLeft(IntToStr(fator), 4);
}

QString TKitBancoClass::FormatarValorMoraJuros(int Tamanho, const TKitTitulo& Titulo) {
    const qint64 valor = Round(Titulo.ValorMoraJuros * IntPower(10, CasasDecimaisMoraJuros));
    return PadLeft(IntToStr(valor), Tamanho);
}

QString TKitBancoClass::MontarDoctoNossoNumero(TKitTitulo& Titulo) {
    return Titulo.Carteira() + Titulo.NossoNumero();
}

QString TKitBancoClass::FormatarDigitoNossoNumero() {
    return IntToStr(CalcDigito.DigitoFinal);
}

QString TKitBancoClass::MontarCampoLivre(TKitTitulo& Titulo) {
    return QString();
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
    if (Titulo.ValorMoraJuros > 0)
        return Titulo.CodigoMoraJuros == cjTaxaMensal || Titulo.CodigoMoraJuros == cjValorMensal
                   ? QStringLiteral("2") : QStringLiteral("1");
    return QStringLiteral("3");
}

QString TKitBancoClass::DataMoraJuros(const TKitTitulo& Titulo, const QString& Formato) {
    return DataOuZeros(Titulo.ValorMoraJuros > 0, Titulo.DataMoraJuros, Formato);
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
    return Titulo.PercentualMulta > 0 ? QStringLiteral("2") : QStringLiteral("0");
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
    return SoDigitos(Copy(Linha, 19, 14));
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

double TKitBancoClass::CalcularValorMoraJuros(const TKitTitulo& Titulo) {
    const QString codigo = Titulo.CodigoMora();
    if (Titulo.CodigoMoraJuros == cjTaxaMensal || Titulo.CodigoMoraJuros == cjValorMensal || codigo == u"2"
        || codigo == u"B")
        return Titulo.ValorMoraJuros;
    return ArredondarABNT(2, Titulo.ValorMoraJuros / 100 * Titulo.ValorDocumento().ToDouble());
}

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
    if (conferir && !CNPJCPF.isEmpty() && CNPJCPF != SoDigitos(cedente.CNPJCPF()))
        throw EKitBoleto(QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(CNPJCPF));
    if (conferir && !Conta.isEmpty()) {
        bool confere = StrToInt64Def(Agencia, 0) == StrToInt64Def(SoDigitos(cedente.Agencia()), 0);
        if (confere) {
            if (UsaCodigoCedente)
                confere = StrToInt64Def(Conta, 0) == StrToInt64Def(SoDigitos(cedente.CodigoCedente), 0);
            else
                confere = Conta == SoDigitos(cedente.Conta()).right(Conta.size());
        }
        if (!confere)
            throw EKitBoleto(QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do Cedente!")
                                 .arg(Agencia, Conta));
    }
    return true;
}
