// The boleto component the rest of the system talks to: it owns the titles,
// the bank selector, the assignor and the settings, writes the remittance file
// of its titles through the current bank layout, reads a bank return file into
// titles and builds the standard instruction lines of a slip. Printing goes to
// a linked layout printer (KitBoletoFCClass.h); e-mail goes through a linked
// mail component.
#pragma once

#include "KitBanco.h"
#include "KitBoletoTitulo.h"
#include "KitBoletoWS.h"

#include <QStringList>

#include <functional>

class TKitBoleto;
class TKitBoletoFCClass;   // KitBoletoFCClass.h
class TKitMail;            // bv_base's KitMailBase.h
class TStream;

class TKitBoleto {
public:
    TKitBoleto();
    ~TKitBoleto();
    TKitBoleto(const TKitBoleto&) = delete;
    TKitBoleto& operator=(const TKitBoleto&) = delete;

    bool Homologacao = false;   // no reader here
    // The selector is built first and the titles freed first: titles and the
    // assignor read the layout while they live.
    TKitBanco& Banco() { return FBanco; }
    TKitCedente& Cedente() { return FCedente; }
    QString PrefixArqRemessa;   // no reader here
    QString NomeArqRemessa;     // a bare name inside DirArqRemessa; empty: the layout's default name
    QString DirArqRemessa;
    QString NomeArqRetorno;     // a full path, or a name inside DirArqRetorno
    QString DirArqRetorno;
    int NumeroArquivo = 0;
    TDateTime DataArquivo;      // 0: today in the CNAB 400 header
    TDateTime DataCreditoLanc;
    bool LeCedenteRetorno = false;
    TKitLayoutRemessa LayoutRemessa = c400;
    bool ImprimirMensagemPadrao = true;
    TKitBoletoFCClass* KitBoletoFC() const { return FKitBoletoFC; }
    void SetKitBoletoFC(TKitBoletoFCClass* Value);
    // Weak: a mail component destroyed first leaves this empty.
    TKitMail* MAIL() const { return FMAIL; }
    void SetMAIL(TKitMail* Value);
    bool RemoveAcentosArqRemessa = false;
    bool LerNossoNumeroCompleto = false;
    KitBoletoWS::TConfiguracoes& Configuracoes() { return FConfiguracoes; }
    QString KeySoftwareHouse;   // no reader here
    // Web-service events: nothing here fires them.
    std::function<void(TKitBoleto* Sender)> OnAntesAutenticar, OnDepoisAutenticar, OnPrecisaAutenticar;
    std::function<void(TKitBanco* Sender)> OnQuandoAlterarBanco;

    TListadeBoletos& ListadeBoletos() { return FListadeBoletos; }
    TListaKitBoletoRetornoWS& ListaRetornoWeb() { return FListaRetornoWeb; }

    // The title's defaults come from the assignor and the bank selector now.
    TKitTitulo& CriarTituloNaLista();
    // A title read from a return, at its line of the file (1-based).
    TKitTitulo& CriarTituloNaLista(int LinhaRetorno);

    void Imprimir();
    QString GerarPDF();
    void GerarHTML();
    // Recipients split at ";" (else ","), quotes kept together. The slips go
    // as a PDF, or as the HTML file. PedeConfirmaLeitura is not read.
    void EnviarEmail(const QString& Para, const QString& Assunto, const QStringList* Mensagem, bool EnviaPDF,
                     const QStringList* EnviaCC = nullptr, const QStringList* Anexos = nullptr,
                     const QStringList* PedeConfirmaLeitura = nullptr, const QStringList* CCO = nullptr);

    // Writes the remittance of all titles (temporary file + rename, so a
    // failure leaves no partial file) and returns its name.
    QString GerarRemessa(int NumeroRemessa);
    QString GerarRemessaStream(int NumeroRemessa, TStream& Stream);
    // Without a stream, reads NomeArqRetorno. A refused file changes nothing;
    // an accepted one replaces the titles list.
    // The same occurrence of the same title sent twice in one file, its
    // records equal but for their sequence numbers, is kept once (a second
    // settlement would take the money twice), and AvisosRetorno tells of each
    // repeat dropped; the same occurrence in records that differ refuses the
    // file naming both lines. A title may rightly come back with another
    // occurrence (entry confirmed, then paid).
    // Empty lines and one DOS end-of-file byte (0x1A) after the trailer are
    // no records.
    void LerRetorno(TStream* Stream = nullptr);
    QStringList AvisosRetorno;
    void AdicionarMensagensPadroes(TKitTitulo& Titulo, QStringList& Linhas);
    void ChecarDadosObrigatorios();
    // Base × Percentual ÷ 100, two places by ABNT NBR 5891.
    static Currency CalcularValorPercentual(Currency Base, double Percentual);
    static TKitTipoCobranca TipoCobrancaPorCodigoBanco(int NumeroBanco);

private:
    friend class TKitBoletoFCClass;
    void DescartarOcorrenciasRepetidas(const QStringList& Linhas, const QString& Caminho);
    TKitBoletoFCClass& Impressora();

    TKitBanco FBanco{this};
    TKitCedente FCedente{this};
    KitBoletoWS::TConfiguracoes FConfiguracoes;
    TListaKitBoletoRetornoWS FListaRetornoWeb;
    TListadeBoletos FListadeBoletos;
    TKitBoletoFCClass* FKitBoletoFC = nullptr;   // not owned
    TKitMail* FMAIL = nullptr;                   // not owned
};
