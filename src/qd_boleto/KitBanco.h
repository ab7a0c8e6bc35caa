// The bank selector: owns the one bank-layout object of the chosen collection
// type and offers its data and operations to the component, the titles and the
// layout printer.
#pragma once

#include "KitBancoClass.h"

#include <QString>
#include <QStringList>

#include <memory>

class TKitBoleto;

// Stored as a number in settings: every int is a value of the type, and the
// selector refuses the ones past its table.
enum TKitTipoCobranca : int {
    cobNenhum, cobBancoDoBrasil, cobSantander, cobCaixaEconomica, cobBradesco, cobItau, cobBancoMercantil,
    cobSicred, cobBancoob, cobBanrisul, cobBanestes, cobHSBC, cobBancoDoNordeste, cobBRB, cobBicBanco,
    cobBancoSafra, cobBancoCECRED
};

class TKitBanco {
public:
    using TCriarLayout = std::unique_ptr<TKitBancoClass> (*)(TKitBanco* AOwner);
    // The bank layouts live in libraries above this one, so each registers its
    // constructor by an explicit call at start-up; cobNenhum needs none.
    static void RegistrarLayout(TKitTipoCobranca Tipo, TCriarLayout Criar);
    // The constructor most layouts register: TLayout made for AOwner.
    template <class TLayout>
    static std::unique_ptr<TKitBancoClass> CriarLayout(TKitBanco* AOwner) {
        return std::make_unique<TLayout>(AOwner);
    }

    explicit TKitBanco(TKitBoleto* AOwner);   // EKitBoleto without an owner
    ~TKitBanco();
    TKitBanco(const TKitBanco&) = delete;
    TKitBanco& operator=(const TKitBanco&) = delete;

    TKitBoleto* KitBoleto() const { return FKitBoleto; }
    TKitBancoClass& BancoClass() const { return *FBancoClass; }

    int Numero() const { return FBancoClass->Numero; }
    int Digito() const { return FBancoClass->Digito; }
    QString Nome() const { return FBancoClass->Nome; }
    int NumeroCorrespondente() const { return FBancoClass->NumeroCorrespondente; }
    int TamanhoMaximoNossoNum() const { return FBancoClass->TamanhoMaximoNossoNum; }
    void SetTamanhoMaximoNossoNum(int Value) { FBancoClass->TamanhoMaximoNossoNum = Value; }
    int TamanhoAgencia() const { return FBancoClass->TamanhoAgencia; }
    int TamanhoCarteira() const { return FBancoClass->TamanhoCarteira; }
    int TamanhoConta() const { return FBancoClass->TamanhoConta; }
    QString CodigosMoraAceitos() const { return FBancoClass->CodigosMoraAceitos; }
    QStringList OrientacoesBanco() const { return FBancoClass->OrientacoesBanco; }
    void SetOrientacoesBanco(const QStringList& Value) { FBancoClass->OrientacoesBanco = Value; }
    int LayoutVersaoArquivo() const { return FBancoClass->LayoutVersaoArquivo; }
    void SetLayoutVersaoArquivo(int Value) { FBancoClass->LayoutVersaoArquivo = Value; }
    int LayoutVersaoLote() const { return FBancoClass->LayoutVersaoLote; }
    void SetLayoutVersaoLote(int Value) { FBancoClass->LayoutVersaoLote = Value; }
    int CasasDecimaisMoraJuros() const { return FBancoClass->CasasDecimaisMoraJuros; }
    void SetCasasDecimaisMoraJuros(int Value) { FBancoClass->CasasDecimaisMoraJuros = Value; }
    QString DensidadeGravacao() const { return FBancoClass->DensidadeGravacao; }
    void SetDensidadeGravacao(const QString& Value) { FBancoClass->DensidadeGravacao = Value; }
    QString CIP;

    TKitTipoCobranca TipoCobranca() const { return FTipoCobranca; }
    // Values written to layout fields before a change of type are lost: the
    // new layout starts from its constructor's values.
    void SetTipoCobranca(TKitTipoCobranca Value);
    // Empty stored text: the layout's default place of payment, kept from then
    // on; a text set by the user survives a change of bank.
    QString LocalPagamento();
    void SetLocalPagamento(const QString& Value);

    QString MontarCampoCarteira(TKitTitulo& Titulo) { return FBancoClass->MontarCampoCarteira(Titulo); }
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) { return FBancoClass->MontarCampoNossoNumero(Titulo); }
    // Refused, and nothing built, when the layout's ConferirTitulo refuses the
    // title or the layout builds anything but 44 digits.
    QString MontarCodigoBarras(TKitTitulo& Titulo);
    QString MontarLinhaDigitavel(const QString& CodigoBarras, TKitTitulo& Titulo) {
        return FBancoClass->MontarLinhaDigitavel(CodigoBarras, Titulo);
    }
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) { return FBancoClass->MontarCampoCodigoCedente(Titulo); }
    QString NomeArquivoRemessaPadrao() { return FBancoClass->NomeArquivoRemessaPadrao(); }
    int CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                         const QString& Convenio) {
        return FBancoClass->CalcularTamanhoMaximoNossoNumero(Carteira, NossoNumero, Convenio);
    }

    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) {
        return FBancoClass->CodigoMotivoToDescricao(TipoOcorrencia, CodMotivo);
    }
    QString TipoAlteracaoToDescricao(TKitTipoAlteracao TipoAlteracao) {
        return FBancoClass->TipoAlteracaoToDescricao(TipoAlteracao);
    }
    QString TipoAlteracaoToCodigo(TKitTipoAlteracao TipoAlteracao) { return FBancoClass->TipoAlteracaoToCodigo(TipoAlteracao); }

private:
    TKitBoleto* FKitBoleto;   // not owned; the component owns its selector
    TKitTipoCobranca FTipoCobranca = cobNenhum;
    std::unique_ptr<TKitBancoClass> FBancoClass;
    QString FLocalPagamento;
};
