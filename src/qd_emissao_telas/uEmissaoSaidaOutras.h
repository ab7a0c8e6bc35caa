// Unit uEmissaoSaidaOutras: what the outbound screens that are not sales
// share between their model-1 and NF-e families: the order copied into the
// two special screens' note, the transfer order invoiced by the note that
// carries it, the model-1 print after a save, and the note-type lists.
#pragma once

#include <dmConnection.h>

#include <QString>

#include <functional>

class QComboBox;
class QWidget;
class TClientDataSet;
class TDataSet;
class TField;

// The two special screens' reaction to a change of the order number or id:
// the order's header and open lines copied into the note, the order left
// as it is. The screen lends its datasets, its loading flag and controls.
struct TCargaPedidoEspecial {
    TClientDataSet& Dados;
    TClientDataSet& Itens;
    bool& Carregando;             // the form's loading-in-progress flag
    QComboBox* cboTipoPedido;     // first item: sale order, else service order
    QWidget* edtNumPed;
    QWidget* edtCFOP;
    QString Titulo;               // the screen's caption, for its error boxes
    QString UFEmpresa;
    std::function<void()> CalcularTotais;

    // Nothing for a Null field or while a load runs.
    void CampoPedidoAlterado(TField& Campo);

private:
    QString TipoPedido() const;
    QString Rotulo() const;
    void LocalizarPorNumero(int Numero);
    void CopiarPedido(int PedidoId);
    // The percentage the customer profile (7, 16, 25, 32) or the station
    // asks the prices to be reduced by; false when no reduction applies.
    static bool PercentualReducao(double& Percentual);
};

// The transfer order (DAT) of the note invoiced in Sessao's transaction:
// marked invoiced and settled under its modify counter, its lines served by
// the note's quantities, a history line with Historico. Nothing without an
// order on the note.
void FaturarPedidoTransferencia(IConnectionSession& Sessao, TDataSet& Dados, TDataSet& Itens,
                                const QString& Historico);

// The model-1 note printed on the layout of the company and the station,
// under the status "Aguarde, Imprimindo...".
void ImprimirNotaModelo1(int NotaId);

// Depois runs after the field's own change reaction (if any).
void EncadearAlteracao(TField& Campo, std::function<void(TField&)> Depois);

// The note types offered: "select * ... where atipo in ('Codigo') ...", or
// for the special screens "... where atipo = 'Codigo' ...".
QString SqlTiposNotaOutras(const QString& Codigo, bool Especial = false);

// The next number of the model and series in Sessao's transaction, through
// the mask ("000000", "000000000").
QString ProximoNumeroNota(IConnectionSession& Sessao, const QString& Modelo, const QString& Serie, int Digitos);

// The rules the three transfer screens share: one transfer order (DAT) a
// note, and outbound transfer CFOPs only.
namespace TransferenciaSaida {
// "Não é possível carregar mais de um pedido." (model 1) or "... DAT."
// when the note carries an order already.
void VerificarCarregamentoPedido(TDataSet& Dados, bool PedidoCarregado, bool Modelo1);
// "Informe um CFOP de transferência de saída e tente novamente." for any
// CFOP but an outbound transfer's.
void ValidarCFOP(const QString& CFOP);
}  // namespace TransferenciaSaida
