// The count field's cases that only a page has besides the front ends' shared
// table: the arrow buttons clicked with the mouse.
export const countFieldCases = [
  { label: 'up arrow clicked', start: '12', keys: [{ arrow: 'up' }], shown: '13', refused: 0 },
  { label: 'down arrow clicked', start: '12', keys: [{ arrow: 'down' }], shown: '11', refused: 0 },
  { label: 'up arrow clicked at 50', start: '50', keys: [{ arrow: 'up' }], shown: '50', refused: 0 },
];
