// The count field's cases: what is typed, pressed or pasted, what the field then
// shows, how many keys it refused, and the round that START then begins.
export const countFieldCases = [
  { label: 'too small', start: '', keys: [{ type: '5' }], shown: '5', refused: 0, round: 10 },
  { label: 'too large', start: '', keys: [{ type: '99' }], shown: '99', refused: 0, round: 50 },
  { label: 'in range', start: '', keys: [{ type: '13' }], shown: '13', refused: 0, round: 13 },
  { label: 'empty', start: '', keys: [], shown: '', refused: 0, round: 10 },
  { label: 'letters', start: '', keys: [{ type: 'ab' }], shown: '', refused: 2 },
  { label: 'third digit', start: '', keys: [{ type: '123' }], shown: '12', refused: 1 },
  { label: 'Enter', start: '', keys: [{ type: '4' }, { press: 'Enter' }], shown: '4', refused: 1, round: 10 },
  { label: 'plus sign', start: '', keys: [{ type: '+2' }], shown: '+2', refused: 0 },
  { label: 'blank and star', start: '', keys: [{ type: ' *' }], shown: '', refused: 2 },
  { label: 'Up from 10', start: '10', keys: [{ press: 'ArrowUp' }], shown: '11', refused: 0 },
  { label: 'Down at 10', start: '10', keys: [{ press: 'ArrowDown' }], shown: '10', refused: 0 },
  { label: 'Up at 50', start: '50', keys: [{ press: 'ArrowUp' }], shown: '50', refused: 0 },
  { label: 'Down from 5', start: '5', keys: [{ press: 'ArrowDown' }], shown: '10', refused: 0 },
  { label: 'up arrow clicked', start: '12', keys: [{ arrow: 'up' }], shown: '13', refused: 0 },
  { label: 'down arrow clicked', start: '12', keys: [{ arrow: 'down' }], shown: '11', refused: 0 },
  { label: 'pasted digits', start: '', keys: [{ paste: '42' }], shown: '42', refused: 0 },
  { label: 'pasted letters', start: '', keys: [{ paste: '4a' }], shown: '', refused: 1 },
];
