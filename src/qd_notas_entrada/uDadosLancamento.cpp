#include "uDadosLancamento.h"

#include "uItensNotaEntrada.h"

#include <uCamposLinhaNota.h>
#include <uDadosNota.h>

#include <DB.h>
#include <DBClient.h>

using CamposDataset::Definir;

QString DadosLancamento::CampoTitulos() { return DadosNota::CampoContasReceber(); }

using DadosLancamento::CampoTitulos;

void CriarCamposLancamento(TClientDataSet& Dados, TClientDataSet& Itens, TClientDataSet& Pgtos,
                           TClientDataSet& Titulos, TClientDataSet& NotasRef, TClientDataSet& GerarContas) {
    using namespace DadosNota;
    TFieldDefs& defs = Dados.FieldDefs();
    defs.Clear();
    DefinirCamposCabecalho(defs);
    Definir(defs, {{"NOTA_ID", ftInteger},
                   {"ACODENTREGADOR", ftInteger},
                   {"NOME_ENTREGADOR", ftString, 45},
                   {"NOME_CORRETOR", ftString, 45},
                   {"NOME_TRANSPORTADOR", ftString, 55},
                   {"NVALORCOMISSAO_CORRETOR", ftBCD},
                   {"DESC_STATUS", ftString, 19},
                   {"DESC_MODELO", ftString, 31},
                   {"EMITIDA", ftString, 1},
                   {"LATLZ_FRETE", ftString, 1},
                   {"LATLZ_ICMS", ftString, 1},
                   {"LATLZ_IPI", ftString, 1},
                   {"VR_BASE_PIS", ftBCD},
                   {"VR_BASE_COFINS", ftBCD},
                   {"VR_NF_XML", ftBCD},
                   {"ANO_VENDA", ftInteger},
                   {"MES_VENDA", ftInteger}});
    // The items as the entry computations know them (uItensNotaEntrada).
    TFieldDefs& itens = defs.Find(CampoItens()).ChildDefs();
    itens.Clear();
    DadosNotaEntrada::DefinirCamposItens(itens);
    // The titles grid shows rows of contasreceber (the layers read payables
    // into the same columns).
    TFieldDefs& titulos = defs.Find(CampoTitulos()).ChildDefs();
    titulos.Clear();
    Definir(titulos, {{"ID", ftInteger},
                      {"NOTA_ID", ftInteger},
                      {"DOCUMENTO", ftString, 20},
                      {"DESDOBRAMENTO", ftString, 10},
                      {"DATA_EMISSAO", ftDate},
                      {"DATA_VENCTO", ftDate},
                      {"VALOR_NOMINAL", ftBCD},
                      {"OBSERVACAO", ftString, 500},
                      {"BANCO", ftString, 5},
                      {"AGENCIA", ftString, 10},
                      {"CONTA_NO", ftString, 20},
                      {"CHEQUE_NO", ftString, 20},
                      {"DIAS", ftInteger}});
    CriarCamposCalculadosCabecalho(Dados);
    Dados.CreateDataSet();
    DadosNotaEntrada::CriarCamposCalculadosItens(Itens);
    Itens.SetDataSetField(&Dados.FieldByName(CampoItens()));
    Pgtos.SetDataSetField(&Dados.FieldByName(CampoPgtos()));
    Titulos.SetDataSetField(&Dados.FieldByName(CampoTitulos()));
    NotasRef.SetDataSetField(&Dados.FieldByName(CampoNotasRef()));

    GerarContas.FieldDefs().Clear();
    Definir(GerarContas.FieldDefs(), {{"Documento", ftString, 25},
                                      {"Desdobramento", ftString, 1},
                                      {"Cliente_ID", ftInteger},
                                      {"Data_Emissao", ftDate},
                                      {"Data_Vencto", ftDate},
                                      {"Valor_Nominal", ftBCD},
                                      {"Nota_ID", ftInteger}});
    GerarContas.CreateDataSet();
}

void CopiarCampos(TDataSet& De, TDataSet& Para) {
    for (const auto& f : De.Fields()) {
        if (f->FieldKind() != fkData || f->DataType() == ftDataSet) continue;
        TField* destino = Para.FindField(f->FieldName());
        if (!destino || destino->FieldKind() != fkData || destino->ReadOnly()) continue;
        if (f->IsNull())
            destino->Clear();
        else
            destino->SetValue(f->Value());
    }
}
