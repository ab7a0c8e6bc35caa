// Unit uExecutorExportacaoACFiscal: one export of a period to the Fortes AC
// Fiscal import file. The steps read the current company's registries and
// fiscal documents into the record tree; only when every step has ended is
// the tree written, to a temporary file renamed over the chosen name, so a
// failed run never leaves a file that looks complete. A failure names its
// step and the document it was on. Nothing is written to the database.
#pragma once

#include "uRegistrosACFiscal.h"

#include <uPergunta.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class IConsulta;

namespace ACFiscal {

// What the dialog chooses; an option left alone keeps its zero value.
struct TOpcoesExportacao {
    int CodigoEstabelecimento = 0;
    QString NomeEmpresa;
    QString Comentario;
    QString VersaoLayout;
    bool LucroRealOuPresumido = false;
    bool AliquotaEspecificaPisCofins = false;
    bool ExportarParticipantes = false;
    bool ExportarProdutos = false;
    bool ExportarNotas = false;
    bool ExportarConhecimentos = false;
    bool ExportarCupons = false;
    bool ExportarInventario = false;
    bool ExportarNotasServico = true;
    bool ExportarNFe = false;
    int TipoOperacao = 0;  // 0 inbound, 1 outbound
    bool InformarItensDocumentos = false;
    bool InformarPisCofins = false;
    bool UsarCodigoFortes = false;
    QString GrupoProdutos;
    QString GeneroProdutos;
    QString CSTIPIPadrao;
    QString CFOPServicoEntrada, CFOPServicoSaida;  // kept; no step reads them
    QString CodigoServico;
    QString CodigoAtividade;
    QString NumeroECF;
    TDateTime DataBaseInventario;
    int TipoPrecoInventario = 0;  // 0 purchase, 1 sale, 2 cost
    int InventarioId = 0;
    QString MotivoInventario;  // kept; no step reads it
};

// One coupon item as the discount is spread over it.
struct TItemDescontoCupom {
    int ItemId = 0;
    Currency ValorLiquido;
    bool Cancelado = false;
    Currency Desconto;  // grows by the item's share
};

class TExecutorExportacao {
public:
    TOpcoesExportacao Opcoes;
    // The progress text of each step and document.
    std::function<void(const QString& Texto)> OnStatus;
    // Asked before an existing file is replaced; nobody asked: No.
    TPergunta OnPergunta;

    // The period's documents into NomeArquivo. False when the user kept an
    // existing file (nothing touched). On failure the exception's message
    // names the step and document, and the chosen file is as it was.
    bool Executar(TDateTime Inicio, TDateTime Fim, const QString& NomeArquivo);
    // The record tree of the period, as Executar writes it.
    std::unique_ptr<TRegistroCAB> Montar(TDateTime Inicio, TDateTime Fim);

    // "Aviso: ..." and "Erro: ..." lines of the run, then the writer's adjustments.
    const QStringList& Mensagens() const { return FMensagens; }
    int NumeroAvisos() const { return FNumeroAvisos; }
    int NumeroErros() const { return FNumeroErros; }
    // Where the last run stopped: the step's title and the document.
    QString EtapaAtual() const { return FEtapa; }
    QString RegistroAtual() const { return FRegistro; }

    static QString SituacaoDocumentoFortes(const QString& Status);
    static QString TributacaoParaCodigoICMS(const QString& Tributacao);
    static QString TributacaoParaCodigoCupom(const QString& Tributacao);
    static QString OrigemDoCST(const QString& Texto) { return Texto.left(1); }
    static QString TributacaoDoCST(const QString& Texto) { return Texto.mid(1, 2); }
    static QString EspecieDocumentoReferenciado(const QString& Modelo);
    // The coupon's discount spread over its items in ascending net value (then
    // item id); the last item not cancelled in that order takes the remainder,
    // so the shares always add up to the discount.
    static void DistribuirDescontoCupom(Currency Desconto, std::vector<TItemDescontoCupom>& Itens);

    // The part of a note's ICMS summary an item's value goes to, by its CST's
    // taxation (TributacaoDoCST): a (rate, CFOP) group (00, 20, 90), the same
    // with its substitution line on an inbound note (10, 30, 70), the other
    // amounts (60), the exempt amounts (40, 41), or a group without rate.
    enum class TParteResumoICMS { Tributada, ComSubstituicao, Outras, Isenta, SemAliquota };
    static TParteResumoICMS ParteResumoICMS(const QString& Tributacao);
    // The layout's class of an item's ICMS CST: always 0 on an outbound note;
    // inbound, 3 taxed (00), 2 reduced base (20), 1 substitution (10, 30, 70),
    // 0 the other known ones, empty an unknown one.
    static QString ClasseCSTICMS(const QString& Tributacao, bool Saida);
    // The layout's class of an item's IPI CST: 1 for a company equated to
    // industry, 2 taxed (00, 01, 50, 51), 3 otherwise.
    static QString ClasseCSTIPI(bool EquiparadaIndustria, const QString& CSTIPI);
    // The revenue nature of a PIS or COFINS CST without incidence (02 to 09)
    // whose NCM gives none: 306; otherwise the NCM's.
    static QString NaturezaReceitaPisCofins(const QString& CST, const QString& Natureza);
    // A note's kind by its model: NF1 (01), NFA (1B), NFE otherwise.
    static QString EspecieNota(const QString& Modelo);
    // A note's number as the layout takes it: 6 digits for model 01, 9 for 1B
    // and 55, empty for another model; a document that is no number raises.
    static QString NumeroNota(const QString& Modelo, const QString& Documento);
    // The statement's condition of the period's notes (n) of one direction
    // and of the models listed (quoted, comma separated).
    static QString FiltroNotas(bool Saida, const QString& Modelos, bool ComServicos);
    // Whether a coupon item's PIS (Pis) or COFINS CST has a rate a company on
    // real or presumed profit sends: the taxed and the credit CSTs, 66 for
    // COFINS only.
    static bool CSTComAliquotaPisCofins(const QString& CST, bool Pis);

private:
    struct TEmpresa {
        QString Codigo, UF, CodMunicipio, CRT;
        bool EquiparadaIndustria = false;
        bool SubstitutoTributario = false;
        double AliquotaVendaUF = 0;
    };

    void Etapa(const QString& Titulo);
    void Status(const QString& Texto);
    void RegistrarAviso(const QString& Texto);
    void RegistrarErro(const QString& Texto);
    QString ColunaCodigoProduto() const;
    void LerEmpresa(TRegistroCAB& Cabecalho);

    void GerarParticipantes(TRegistroCAB& Cabecalho);
    void GerarUnidades(TRegistroCAB& Cabecalho);
    void GerarProdutos(TRegistroCAB& Cabecalho);
    void GerarNotasFiscais(TRegistroCAB& Cabecalho);
    struct TNotaEmMontagem;
    void AvisarNFCeForaDoLayout(bool Saida);
    void GerarServicosNota(TNotaEmMontagem& Nota, IConsulta& Servicos, int Quantos);
    void GerarItensNota(TNotaEmMontagem& Nota, IConsulta& Itens, int Quantos);
    void GerarItemNota(TNotaEmMontagem& Nota, IConsulta& Item);
    void SomarAoResumoICMS(TNotaEmMontagem& Nota, IConsulta& Item, const QString& Tributacao, double Aliquota,
                           Currency Base);
    void PreencherIPIItem(TRegistroPNM& Item, IConsulta& Linha, bool Saida);
    void GerarResumosICMS(TNotaEmMontagem& Nota);
    void PreencherIdentificacaoNota(TNotaEmMontagem& Nota);
    void PreencherValoresNota(TNotaEmMontagem& Nota);
    void GerarNotasConsumidor(TRegistroCAB& Cabecalho);
    void GerarConhecimentos(TRegistroCAB& Cabecalho);
    void GerarCupons(TRegistroCAB& Cabecalho);
    struct TDiaECF;
    struct TCupomEmMontagem;
    void PreencherReducaoZ(TRegistroCFC& Dia, IConsulta& ReducaoZ);
    void GerarCupom(TDiaECF& Dia, IConsulta& Cupons, IConsulta& Itens);
    void GerarItemCupom(TDiaECF& Dia, TCupomEmMontagem& Cupom, IConsulta& Item, const TItemDescontoCupom& Desconto);
    void GerarResumosDiaECF(TDiaECF& Dia);
    void GerarInventario(TRegistroCAB& Cabecalho);

    TDateTime FInicio, FFim;  // dt_ini (00:00) and dt_fin (23:59:59.999)
    TEmpresa FEmpresa;
    QStringList FMensagens;
    int FNumeroAvisos = 0;
    int FNumeroErros = 0;
    QString FEtapa, FRegistro;
};

}  // namespace ACFiscal
