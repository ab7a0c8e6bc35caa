#include "KitBoletoTitulo.h"

#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoFCClass.h"
#include "KitBoletoUtil.h"
#include "KitPIXQRCode.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreValidadores.h>

using namespace KitBoletoUtil;

namespace {

TDateTime ProximoDiaUtil(TDateTime Data) {
    while (!DiaUtilBancario(Data))
        Data = IncDay(Data);
    return Data;
}

// Banks' business days d with De < d <= Ate: the slip's line and the
// remittance count the same days the bank does.
int DiasUteisEntre(TDateTime De, TDateTime Ate) {
    int dias = 0;
    for (TDateTime d = IncDay(TDateTime(double(Trunc(De)))); Trunc(d) <= Trunc(Ate); d = IncDay(d))
        if (DiaUtilBancario(d))
            ++dias;
    return dias;
}

// A positive integer in the trimmed text, else 0.
qint64 InteiroPositivo(const QString& Texto) {
    qint64 n = 0;
    return TryStrToInt64(Trim(Texto), n) && n > 0 ? n : 0;
}

} // namespace

// ---- TKitTitulo -----------------------------------------------------------------

TKitTitulo::TKitTitulo(TKitBoleto* KitBoleto) : FKitBoleto(KitBoleto) {
    Assert(KitBoleto != nullptr, QStringLiteral("TKitTitulo: a title needs its boleto component"));
    LocalPagamento = KitBoleto->Banco().LocalPagamento();
    DataProcessamento = Now();
    EmitidoPeloBanco = KitBoleto->Cedente().ResponEmissao != tbCliEmite;
    CaracTitulo = KitBoleto->Cedente().CaracTitulo;
}

void TKitTitulo::SetParcela(int Value) {
    // Only a booklet prints "parcel n of total" on each slip.
    const TKitBoletoFCClass* impressora = FKitBoleto->KitBoletoFC();
    if (impressora && impressora->LayOut == lCarne && TotalParcelas < Value)
        throw EKitBoleto(QStringLiteral("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê"));
    FParcela = Value;
}

void TKitTitulo::Recalcular(TDatasInstrucao& D) const {
    if (FVencimento == TDateTime())
        return;
    if (D.Data != TDateTime()) {
        if (D.Tipo == diUteis)
            D.Dias = DiasUteisEntre(FVencimento, D.Data);
        else
            D.Dias = qAbs(DiasEntre(FVencimento, D.Data));
    } else if (D.Dias > 0) {
        if (D.Tipo == diUteis) {
            TDateTime data = FVencimento;
            for (int i = 0; i < D.Dias; ++i)
                data = ProximoDiaUtil(IncDay(data));
            D.Data = data;
        } else {
            D.Data = IncDay(FVencimento, D.Dias);
        }
    }
}

void TKitTitulo::SetData(TDatasInstrucao& D, TDateTime Value) {
    if (Value == D.Data)
        return;
    D.Data = (D.Tipo == diUteis && Value != TDateTime()) ? ProximoDiaUtil(Value) : Value;
    D.Dias = 0;
    Recalcular(D);
}

void TKitTitulo::SetDias(TDatasInstrucao& D, int Value) {
    if (Value == D.Dias)
        return;
    D.Dias = Value;
    D.Data = TDateTime();
    Recalcular(D);
}

void TKitTitulo::SetTipo(TDatasInstrucao& D, TKitTipoDiasIntrucao Value) {
    if (Value == D.Tipo)
        return;
    D.Tipo = Value;
    if (D.Dias > 0)
        D.Data = TDateTime();   // derived again from the days in the new kind
    Recalcular(D);
}

void TKitTitulo::SetVencimento(TDateTime Value) {
    if (Value == FVencimento)
        return;
    FVencimento = Value;
    Recalcular(FProtesto);
    Recalcular(FNegativacao);
}

void TKitTitulo::SetDataProtesto(TDateTime Value) { SetData(FProtesto, Value); }
void TKitTitulo::SetDiasDeProtesto(int Value) { SetDias(FProtesto, Value); }
void TKitTitulo::SetTipoDiasProtesto(TKitTipoDiasIntrucao Value) { SetTipo(FProtesto, Value); }
void TKitTitulo::SetDataNegativacao(TDateTime Value) { SetData(FNegativacao, Value); }
void TKitTitulo::SetDiasDeNegativacao(int Value) { SetDias(FNegativacao, Value); }
void TKitTitulo::SetTipoDiasNegativacao(TKitTipoDiasIntrucao Value) { SetTipo(FNegativacao, Value); }

int TKitTitulo::TamanhoMaximoNossoNumero(const QString& NossoNumero) const {
    return FKitBoleto->Banco().CalcularTamanhoMaximoNossoNumero(FCarteira, NossoNumero,
                                                                FKitBoleto->Cedente().Convenio);
}

QString TKitTitulo::NossoNumero() {
    const QString& doWS = RetornoWeb.DadosRet.TituloRet.NossoNumero;
    if (!doWS.isEmpty()) {
        const int maximo = TamanhoMaximoNossoNumero(FNossoNumero);
        if (FNossoNumero == u"0" || FNossoNumero == QString(maximo, u'0'))
            FNossoNumero = doWS;
    }
    return FNossoNumero;
}

void TKitTitulo::SetNossoNumero(const QString& Value) {
    const QString digitos = SomenteNumeros(Value);
    const int maximo = TamanhoMaximoNossoNumero(digitos);
    if (digitos.size() > maximo)
        throw EKitBoleto(QStringLiteral("Tamanho Máximo do Nosso Número é: ") + IntToStr(maximo));
    FNossoNumero = PadLeft(digitos, maximo);
}

void TKitTitulo::SetCarteira(const QString& Value) {
    if (Value == FCarteira)
        return;
    FCarteira = Value;
    if (const qint64 n = InteiroPositivo(Value))
        FCarteira = IntToStr(n).rightJustified(FKitBoleto->Banco().TamanhoCarteira(), u'0');   // padded, never cut
}

void TKitTitulo::SetCodigoMora(const QString& Value) {
    if (Value == FCodigoMora)
        return;
    // As Delphi's Pos: the empty text is never found.
    if (Value.isEmpty() || !FKitBoleto->Banco().CodigosMoraAceitos().contains(Value))
        throw EKitBoleto(QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
    FCodigoMora = Value;
}

bool TKitTitulo::MoraEmTaxa() const {
    if (CodigoMoraJuros == cjNaoInformado) return FCodigoMora == u"2" || FCodigoMora == u"B";
    return CodigoMoraJuros == cjTaxaMensal || CodigoMoraJuros == cjTaxaDiaria;
}

void TKitTitulo::SetValorDocumento(Currency Value) {
    FValorDocumento = Currency::FromUnits(Centavos(Value) * 100);
}

TKitBoletoPIXQRCode& TKitTitulo::QrCode() {
    if (FQrCode.EMV.isEmpty()) {
        const TKitBoletoTituloRet& ret = RetornoWeb.DadosRet.TituloRet;
        FQrCode.EMV = ret.EMV;
        FQrCode.Url = ret.UrlPix;
        FQrCode.TxId = ret.TxId;
    }
    return FQrCode;
}

void TKitBoletoPIXQRCode::GerarQRCodeDinamico(const QString& AUrl, const QString& ATxId, const TKitTitulo& Titulo) {
    if (AUrl.isEmpty() || ATxId.isEmpty())
        throw EKitBoleto(QStringLiteral("URL e TXID é obrigatório!"));
    const TKitCedente& cedente = Titulo.KitBoleto()->Cedente();
    TKitPIXQRCodeDinamico pix;
    pix.NomeRecebedor = cedente.Nome;
    pix.CidadeRecebedor = cedente.Cidade;
    pix.CEPRecebedor = PadLeft(Trim(cedente.CEP), 8);
    pix.URL = AUrl;
    Url = AUrl;
    TxId = ATxId;
    EMV = pix.QRCode();
}

// ---- TListadeBoletos ------------------------------------------------------------

int TListadeBoletos::Add(std::unique_ptr<TKitTitulo> Titulo) {
    FItens.push_back(std::move(Titulo));
    return Count() - 1;
}

TKitTitulo& TListadeBoletos::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return *FItens[size_t(Index)];
}

// ---- TKitCedente ----------------------------------------------------------------

namespace {

// An integer is padded to the layout's length, never cut: a longer one is
// kept whole for the barcode and the remittance to refuse by name. Anything
// else is kept as given.
QString AjustarNumero(const QString& Value, int Tamanho) {
    qint64 n = 0;
    if (TryStrToInt64(Trim(Value), n) && n != 0)
        return IntToStr(n).rightJustified(Tamanho, u'0');
    return Value;
}

} // namespace

void TKitCedente::SetAgencia(const QString& Value) {
    if (Value == FAgencia)
        return;
    FAgencia = AjustarNumero(Value, FKitBoleto->Banco().TamanhoAgencia());
}

void TKitCedente::SetConta(const QString& Value) {
    if (Value == FConta)
        return;
    FConta = AjustarNumero(Value, FKitBoleto->Banco().TamanhoConta());
}

void TKitCedente::SetCNPJCPF(const QString& Value) {
    if (Value == FCNPJCPF)
        return;
    const QString digitos = SomenteNumeros(Value);
    if (digitos.isEmpty()) {
        FCNPJCPF.clear();
        return;
    }
    // The validator raises on an invalid number and the old value stays.
    if (FTipoInscricao == pFisica || digitos.size() == 11) {
        TCPF cpf;
        cpf.SetNumero(digitos.right(11));
        FCNPJCPF = cpf.NumeroFormatado();
    } else {
        TCNPJ cnpj;
        cnpj.SetNumero(digitos.right(14));
        FCNPJCPF = cnpj.NumeroFormatado();
    }
}
