// Unit uReferenciasNota: what the emission and entry forms do alike with the
// documents a note refers to (one list, one view per kind): the stored note
// a reference names, a view made ready for values chosen in a search, and a
// model-1 or producer's reference filled from a note chosen in the note search.
#pragma once

#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

class IBundle;
class TDataSet;
class TIBDatabase;
class TIBTransaction;

namespace ReferenciasNota {

// The first stored note whose columns equal the values; Null when none or
// when a value is missing (an equality with nothing matches nothing).
QVariant NotaPorCriterios(std::initializer_list<std::pair<const char*, QVariant>> Criterios);

// The id of the stored note the current row of Ref names by its kind's
// columns ("NFE" the key; "NF" number, series, model and CNPJ; "ECF" coupon,
// model and printer); Null when none. Other kinds link to nothing: no value.
std::optional<QVariant> NotaDaReferencia(TDataSet& Ref);

// The view's row in edit, a new one when the view is empty.
void EditarVisao(TDataSet& Visao);

// Stored note NotaId into a model-1 or producer's reference: number, series,
// state, "yymm" of issue and CNPJ (the view in edit, empty when none).
void PreencherDaNota(TDataSet& Visao, const QVariant& NotaId);
// The same with the note chosen in the note search (both directions); it
// opens that dialog, so it lives in qd_emissao_telas (uReferenciasNotaPesquisa).
void PreencherDaNota(TDataSet& Visao);

// The freight-bill search of a CT-e reference: its dialog lives in a screen
// library above the forms, so the program sets it (true and the chosen
// bill's "chave_acesso" in Dados on OK).
extern std::function<bool(std::shared_ptr<IBundle>& Dados)> PesquisarConhecimentoTransp;
// The key of the bill chosen in that search into a CT-e reference (the view
// in edit); nothing when the search is cancelled. It opens the dialog, so it
// lives in qd_emissao_telas (uReferenciasNotaPesquisa).
void PreencherDoConhecimento(TDataSet& Visao);

// Every reference of Refs, all kinds together from the first row, into
// notas_ref for note NotaId in Transacao: ref_id 1, 2, 3 ... in that order
// (the in-memory numbers are not kept), the kind in upper case, every other
// column as it is, null included.
void Gravar(TDataSet& Refs, int NotaId, TIBDatabase& Banco, TIBTransaction& Transacao);

}  // namespace ReferenciasNota
