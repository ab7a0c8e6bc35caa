/*
 * Reads semicolon-separated text and fills three datasets from it: the items of a note, their DIs
 * and the additions of those DIs. The work has two stages that meet in the importer's record list.
 * Execute passes the lines through two states, the first discarding the opening line and the
 * second validating and storing those that follow. Import then walks the stored records and posts
 * the rows, so Execute has to run first. The column table drives the parsing, and its names are
 * the keys by which the load asks a record for a value.
 */
#include "uImportadorNFImp.h"

#include <DB.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>

#include <QScopeGuard>

namespace uImportadorNFImp_impl {

// The record's constructor turns this into a field type and size. Its last branch takes whatever
// is neither ctTexto nor ctNumero as a date, so a new kind needs a branch of its own there.
enum TTipo { ctTexto, ctNumero, ctData };

// The constructor adds the fields in this order. Nome must match the string the load passes to
// Texto, Numero or Data; the columns CarregarItem handles in loops use the same name for the
// dataset's field too, so renaming one touches both sides.
const struct {
    const char* Nome;
    const char* Descricao;
    TTipo Tipo;
    bool Obrigatorio;
} Campos[] = {
    {"acodproduto", "Código", ctTexto, true},
    {"descr_servico", "Descrição", ctTexto, false},
    {"nqtde", "Qtde", ctNumero, true},
    {"npreco", "Vr. Unitário", ctNumero, true},
    {"vr_subtotal", "Vr. Subtotal", ctNumero, true},
    {"npercdesc", "Perc. Desconto", ctNumero, true},
    {"nfator_red", "Fator Red.", ctNumero, true},
    {"cfop", "CFOP", ctTexto, false},
    {"cst", "CST", ctTexto, true},
    {"vr_base_icms", "Base ICMS", ctNumero, true},
    {"npercicms", "Perc. ICMS", ctNumero, true},
    {"vr_icms", "Vr. ICMS", ctNumero, true},
    {"mva", "MVA", ctNumero, true},
    {"vr_base_icms_st", "Base ICMS ST", ctNumero, true},
    {"perc_icms_st", "Perc ICMS ST", ctNumero, true},
    {"vr_icms_st", "Vr. ICMS ST", ctNumero, true},
    {"vr_frete", "Vr. Frete", ctNumero, true},
    {"vr_seguro", "Vr. Seguro", ctNumero, true},
    {"vr_despesas", "Vr. Despesas", ctNumero, true},
    {"cst_ipi", "CST IPI", ctTexto, true},
    {"vr_base_ipi", "Base IPI", ctNumero, true},
    {"npercipi", "Perc. IPI", ctNumero, true},
    {"vr_ipi", "Vr. IPI", ctNumero, true},
    {"aunidade", "Unidade", ctTexto, false},
    {"cst_pis", "CST PIS", ctTexto, true},
    {"vr_base_pis", "Base PIS", ctNumero, true},
    {"perc_pis", "Perc. PIS", ctNumero, true},
    {"vr_pis", "Vr. PIS", ctNumero, true},
    {"cst_cofins", "CST COFINS", ctTexto, true},
    {"vr_base_cofins", "Base COFINS", ctNumero, true},
    {"perc_cofins", "Perc. COFINS", ctNumero, true},
    {"vr_cofins", "Vr. COFINS", ctNumero, true},
    {"vr_frete_ct", "Vr. Frete CT", ctNumero, true},
    {"cod_ncm", "NCM", ctTexto, true},
    {"num_fci", "Num. Ficha Imp.", ctTexto, false},
    {"vr_base_ii", "Vr. Base II", ctNumero, true},
    {"vr_desp_adu", "Vr. Desp. Adu.", ctNumero, true},
    {"vr_ii", "Vr. II", ctNumero, true},
    {"vr_iof", "Vr. IOF", ctNumero, false},
    {"cod_anp", "Cód. ANP", ctTexto, false},
    {"uf_consumo", "UF Consumo", ctTexto, false},
    {"desc_anp", "Descr. ANP", ctTexto, false},
    {"num_di", "Número DI", ctTexto, true},
    {"data_di", "Data DI", ctData, false},
    {"local_desemb", "Local Desembaraço", ctTexto, false},
    {"uf_desemb", "UF Desembaraço", ctTexto, false},
    {"data_desemb", "Data Desembaraço", ctData, false},
    {"via_transp", "Via Transp.", ctTexto, false},
    {"afrmm", "Vr. Adicional Frete", ctNumero, true},
    {"intermedio", "Forma de Intermédio", ctTexto, false},
    {"cnpj", "CNPJ Intermédio", ctTexto, false},
    {"uf_terceiro", "UF Terceiro", ctTexto, false},
    {"exportador", "Cód. Exportador", ctTexto, false},
    {"num_adicao", "Número Adição", ctTexto, true},
    {"cod_fabric_adicao", "Cód. Fabric. EX Adição", ctTexto, false},
    {"vr_desc_adicao", "Vr. Desc. Adição", ctNumero, false},
    {"num_drawback_adicao", "Número Drawback Adição", ctTexto, false},
};

// The last Tamanho characters of the code padded on the left with zeros.
QString Codigo(const QString& Valor, int Tamanho) { return (QString(Tamanho, u'0') + Valor).right(Tamanho); }

// Money goes in fixed point; rates and quantities as they are.
void Definir(TDataSet& D, const char* Campo, double Valor) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    // The dataset's field type decides, not the column's: the same double goes through Currency
    // for a BCD or currency field and is stored as a float in the others.
    if (f.DataType() == ftBCD || f.DataType() == ftCurrency)
        f.SetAsCurrency(Currency(Valor));
    else
        f.SetAsFloat(Valor);
}

void DefinirTexto(TDataSet& D, const char* Campo, const QString& Valor) {
    D.FieldByName(QLatin1String(Campo)).SetAsString(Valor);
}

// A whole-number code of the DI or the addition; anything else stops the load
// at this record with the field named.
QVariant Inteiro(const QString& Valor, const char* Nome) {
    // Blank gives an empty QVariant rather than 0, so a code left out stays distinct from a typed
    // zero.
    if (Valor.trimmed().isEmpty()) return {};
    bool ok = false;
    // Spaces around the number are accepted, so " 7 " gives 7. "1,5", "7a" and a number too large
    // for an int leave ok false.
    const int n = Valor.trimmed().toInt(&ok);
    if (!ok)
        throw uAppCore::EValidationError(Format(QString::fromUtf8("O valor do campo %s é inválido: \"%s\". "
                                                                  "Informe um número inteiro"),
                                                {QString::fromUtf8(Nome), Valor.left(100)}));
    // The throw above leaves through Import, and the rows posted for earlier records stay in the
    // datasets.
    return n;
}

}  // namespace uImportadorNFImp_impl

// ---- TRegistroNFImp -------------------------------------------------------------

TRegistroNFImp::TRegistroNFImp() : TDelimitedImportableItemNoRecName(u';', u',') {
    using namespace uImportadorNFImp_impl;
    GetPropriedades().SetValues(QStringLiteral("NomeTabela"), QStringLiteral("notas_itens"));
    for (const auto& c : Campos) {
        const Byte tipo = c.Tipo == ctTexto ? tciTexto : c.Tipo == ctNumero ? tciFloat : tciData;
        // Text columns share one generous size; the narrower limits of the DI and addition fields
        // are applied later, by the left() calls in Import.
        const int tamanho = c.Tipo == ctTexto ? 512 : c.Tipo == ctNumero ? 26 : 8;
        GetFields().Add(std::make_unique<TDataExchangeItemField>(QLatin1String(c.Nome), QString::fromUtf8(c.Descricao),
                                                                 tipo, tamanho, c.Obrigatorio, QVariant(), u','));
    }
}

// A null value comes back as an empty string, which lets callers test for a missing column with
// isEmpty.
QString TRegistroNFImp::Texto(const QString& Nome) { return VarToStr(GetFields().FieldByName(Nome).Valor()); }

// A null value counts as 0, so the caller cannot tell a missing number from a typed zero.
double TRegistroNFImp::Numero(const QString& Nome) {
    using namespace uImportadorNFImp_impl;
    const QVariant v = GetFields().FieldByName(Nome).Valor();
    return v.isNull() ? 0 : VarToFloat(v);
}

// Hands over the variant untouched, so a missing date is not turned into a day zero on its way to
// the dataset.
QVariant TRegistroNFImp::Data(const QString& Nome) { return GetFields().FieldByName(Nome).Valor(); }

// ---- TImportadorNFImp ---------------------------------------------------------

TImportadorNFImp::TImportadorNFImp(IImportStrategyPtr Estrategia) : TFileImporter(std::move(Estrategia)) {}

bool TImportadorNFImp::Execute(const QString& Arquivo, bool SomenteValidar) {
    using namespace uImportadorNFImp_impl;
    return _Execute(Arquivo, std::make_shared<TImportadorNFImpState0>(*this), SomenteValidar);
}

void TImportadorNFImp::ProcessarRegistro(const QString& Linha) {
    using namespace uImportadorNFImp_impl;
    // A throwaway record does the validation and a fresh one loads the line, so nothing left from
    // validating reaches the stored record. A refused line is skipped without ending the run.
    if (!TRegistroNFImp().Validar(Linha, *this)) return;
    auto registro = std::make_shared<TRegistroNFImp>();
    registro->Carregar(Linha);
    FRegistros.Add(registro);
}

// Consumes the first line whatever it holds: a file of four lines yields at most three records,
// and an item placed on the first line would not be loaded.
IImportStatePtr TImportadorNFImpState0::ProcessarLinha(const QString& Linha) {
    using namespace uImportadorNFImp_impl;
    (void)Linha.split(u';');
    return std::make_shared<TImportacaoNFImpState1>(FImportador);
}

IImportStatePtr TImportacaoNFImpState1::ProcessarLinha(const QString& Linha) {
    using namespace uImportadorNFImp_impl;
    FImportador.ProcessarRegistro(Linha);
    // Stays in this state for the following line. shared_from_this needs the object to be owned by
    // a shared_ptr, as the make_shared in the first state ensures.
    return shared_from_this();
}

// ---- TCargaItensNFImp ---------------------------------------------------------

TCargaItensNFImp::TCargaItensNFImp(TDataSet& Itens, TDataSet& DIs, TDataSet& Adicoes)
    : FItens(Itens), FDIs(DIs), FAdicoes(Adicoes) {}

void TCargaItensNFImp::Import(IFileImporter& Importer) {
    using namespace uImportadorNFImp_impl;
    // An importer of another class raises std::bad_cast here, before any dataset is touched.
    auto& importador = dynamic_cast<TImportadorNFImp&>(Importer);
    TImportableItemList& registros = importador.GetRegistros();
    for (TDataSet* d : {&FItens, &FDIs, &FAdicoes}) d->DisableControls();
    // Runs on each way out, including a bad code, a failed Post or a cancellation, so the controls
    // disabled above are enabled again and the items return to their first row.
    auto religar = qScopeGuard([&] {
        FItens.First();
        for (TDataSet* d : {&FItens, &FDIs, &FAdicoes}) d->EnableControls();
    });
    // Counts additions across the whole load and does not restart at each DI. If records 1 and 3
    // bring an addition and record 2 does not, they get 1 and 2.
    int adicao = 1;
    for (int i = 0; i < registros.Count(); ++i) {
        // The position is zero-based: three records report 0, 1 and 2 of 3, before each is loaded.
        if (Progresso) Progresso(i, registros.Count());
        auto& r = dynamic_cast<TRegistroNFImp&>(*registros.GetItem(i));
        // The item is posted before its DI, and the DI before its addition. No key linking them is
        // written here, so keep this order: each row is appended while its parent is the one just
        // posted.
        CarregarItem(r);
        // Without a DI number the record gives an item alone, even when its addition columns are
        // filled.
        if (!r.Texto(QStringLiteral("num_di")).isEmpty()) {
            FDIs.Append();
            DefinirTexto(FDIs, "DOCUMENTO", r.Texto(QStringLiteral("num_di")).left(12));
            FDIs.FieldByName(QStringLiteral("DATA_REGISTRO")).SetValue(r.Data(QStringLiteral("data_di")));
            DefinirTexto(FDIs, "LOCAL_DESEMBARACO", r.Texto(QStringLiteral("local_desemb")).left(60));
            DefinirTexto(FDIs, "UF_DESEMBARACO", r.Texto(QStringLiteral("uf_desemb")).left(2));
            FDIs.FieldByName(QStringLiteral("DATA_DESEMBARACO")).SetValue(r.Data(QStringLiteral("data_desemb")));
            FDIs.FieldByName(QStringLiteral("VIA_TRANSPORTE"))
                .SetValue(Inteiro(r.Texto(QStringLiteral("via_transp")), "Via Transp."));
            Definir(FDIs, "VR_AFRMM", r.Numero(QStringLiteral("afrmm")));
            FDIs.FieldByName(QStringLiteral("FORMA_IMPORTACAO"))
                .SetValue(Inteiro(r.Texto(QStringLiteral("intermedio")), "Forma de Intermédio"));
            DefinirTexto(FDIs, "CNPJ", r.Texto(QStringLiteral("cnpj")).left(18));
            const QString terceiro = r.Texto(QStringLiteral("uf_terceiro")).left(2);
            // A blank state becomes null instead of an empty string.
            if (terceiro.isEmpty())
                FDIs.FieldByName(QStringLiteral("UF_TERCEIRO")).Clear();
            else
                DefinirTexto(FDIs, "UF_TERCEIRO", terceiro);
            DefinirTexto(FDIs, "CODIGO_EXPORTADOR", r.Texto(QStringLiteral("exportador")).left(60));
            FDIs.Post();
            if (!r.Texto(QStringLiteral("num_adicao")).isEmpty()) {
                FAdicoes.Append();
                FAdicoes.FieldByName(QStringLiteral("NUMERO"))
                    .SetValue(Inteiro(r.Texto(QStringLiteral("num_adicao")), "Número Adição"));
                // NUMERO comes from the file, while this sequence comes from the running counter.
                FAdicoes.FieldByName(QStringLiteral("NUM_SEQ")).SetAsInteger(adicao);
                DefinirTexto(FAdicoes, "COD_FABR_ESTRANG", r.Texto(QStringLiteral("cod_fabric_adicao")).left(60));
                // Zero, missing or negative discounts leave the field as Append set it.
                if (r.Numero(QStringLiteral("vr_desc_adicao")) > 0)
                    Definir(FAdicoes, "VR_DESCONTO", r.Numero(QStringLiteral("vr_desc_adicao")));
                DefinirTexto(FAdicoes, "NUM_DRAWBACK", r.Texto(QStringLiteral("num_drawback_adicao")).left(11));
                FAdicoes.Post();
                ++adicao;
            }
        }
        // Checked once the record is complete, so cancelling never splits an item from its DI.
        // Abort raises an exception that ends the load; rows already posted remain.
        if (Cancelado && Cancelado()) Abort();
    }
}

void TCargaItensNFImp::CarregarItem(TRegistroNFImp& r) {
    using namespace uImportadorNFImp_impl;
    const auto texto = [&](const char* Nome) { return r.Texto(QLatin1String(Nome)); };
    const auto numero = [&](const char* Nome) { return r.Numero(QLatin1String(Nome)); };
    // Skips blank columns so that the field keeps what Append gave it; DefinirTexto alone would
    // overwrite it with an empty string.
    const auto seNaoVazio = [&](const char* Campo, const char* Nome) {
        if (!texto(Nome).trimmed().isEmpty()) DefinirTexto(FItens, Campo, texto(Nome));
    };
    FItens.Append();
    DefinirTexto(FItens, "acodproduto", texto("acodproduto"));
    Definir(FItens, "nqtde", numero("nqtde"));
    seNaoVazio("aunidade", "aunidade");
    Definir(FItens, "npreco", numero("npreco"));
    // Padding restores zeros lost on the left: "0" becomes "000" and "41" becomes "041". A longer
    // code keeps its last three characters, and a blank one becomes "000".
    DefinirTexto(FItens, "cst", Codigo(texto("cst"), 3));
    for (const char* c : {"vr_base_icms", "vr_icms", "vr_base_icms_st", "perc_icms_st", "vr_icms_st", "mva"})
        Definir(FItens, c, numero(c));
    DefinirTexto(FItens, "cod_ncm", texto("cod_ncm"));
    // The file's reduction factor is not used: the amounts come computed.
    Definir(FItens, "nfator_red", 1);
    Definir(FItens, "npercicms", numero("npercicms"));
    DefinirTexto(FItens, "cst_ipi", Codigo(texto("cst_ipi"), 2));
    Definir(FItens, "npercipi", numero("npercipi"));
    Definir(FItens, "vr_base_ipi", numero("vr_base_ipi"));
    // The column and the field differ in name here, which keeps this amount out of the loops.
    Definir(FItens, "nvaloripi", numero("vr_ipi"));
    for (const char* c : {"vr_base_ii", "vr_ii", "vr_desp_adu", "vr_iof"}) Definir(FItens, c, numero(c));
    QString cfop = texto("cfop");
    // The item's own code wins; the header's is asked for only when the column is blank and a
    // callback is set.
    if (cfop.trimmed().isEmpty() && CFOPCabecalho) cfop = CFOPCabecalho();
    DefinirTexto(FItens, "cfop", cfop);
    for (const char* c : {"vr_frete", "vr_seguro", "vr_despesas"}) Definir(FItens, c, numero(c));
    DefinirTexto(FItens, "cst_pis", Codigo(texto("cst_pis"), 2));
    for (const char* c : {"vr_base_pis", "perc_pis", "vr_pis"}) Definir(FItens, c, numero(c));
    DefinirTexto(FItens, "cst_cofins", Codigo(texto("cst_cofins"), 2));
    for (const char* c : {"vr_base_cofins", "perc_cofins", "vr_cofins"}) Definir(FItens, c, numero(c));
    for (const char* c : {"num_fci", "cod_anp", "desc_anp", "uf_consumo"}) seNaoVazio(c, c);
    FItens.Post();
}
